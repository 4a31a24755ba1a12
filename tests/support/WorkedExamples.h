// SPDX-License-Identifier: GPL-3.0-or-later
// Worked examples of the settlement: the state as the classification leaves
// it, the figures the settlement gives, and the report the user reads. The
// settlement's tests and the report's tests read the same rows.
#pragma once

#include "HeirFixtures.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace harzel::testing {

// Holds settlement cases as plain data, so that the tests of the figures and of the report cannot
// drift apart. The slots, the residuary heirs and the wives are the input, in the form that
// classifiedState takes; the remaining fields are what must come out. Slot numerators belong to a
// whole group, whereas the residue shares and the report's lines are per person. Two daughters
// with 16 of 27 are therefore reported as 8/27 each. A field that a row leaves out keeps its
// default, which is then the expected value too.
struct WorkedExample {
    const char* name;
    // As classified: the sharers' slots, the residuary heirs, the wives typed.
    std::vector<Slot> slots;
    // May name an heir who also has a slot: the father can take a sixth as a sharer and stand here
    // for what is left. Empty names and zero counts mean that nobody takes the residue.
    Residuary residuary;
    // Matches the count of the ZEVCE slot in the rows that have one and stays 0 in the others. It
    // has to be given beside the slot because the state keeps it in a field of its own.
    std::int32_t wives = 0;
    // As settled: each slot's numerator over the common denominator.
    std::vector<std::int32_t> numerators;
    // Stands after all scaling. In ResidueToSonsRescaled the residue of 7 eighths does not divide
    // among three sons, so 8 becomes 8 × 3 = 24; with seven sons it divides and 8 stays.
    std::int32_t denominator = 0;
    // The sharers' sum as it was before the residue or the return scaled the denominator, so it
    // need not equal the sum of numerators. In ResidueToSonAndDaughters it is 1, of 4, although
    // the settled numerator is 4 of 16. In RaddWithFourSlots it is 15 + 20 + 5 + 5 = 45, of 60,
    // before the return doubles the denominator to 120.
    std::int32_t fixedTotal = 0;
    std::int32_t awlBefore = 0; // the denominator before 'awl raised it; 0: no 'awl
    // True where the shares leave a rest and no residuary heir takes it. With a spouse the rest
    // goes to the others alone: a daughter's 2/4 and a husband's 1/4 become 3/4 and 1/4.
    bool radd = false;
    // One male's part, not the group's: three sons at 7 make 21, and with the wife's 3 that is the
    // full 24. It can be set with no male present. Two sisters at 3 of 18 stand beside a male
    // share of 6, twice theirs, which the report does not print.
    std::int32_t maleResidueShare = 0;
    // Half of the male share wherever females take part in the residue: a son and two daughters
    // divide 12 of 16 as 6 + 3 + 3. It is 0 when the residuary heirs are males alone.
    std::int32_t femaleResidueShare = 0;
    // The report, a line each; "·" stands for a blank, so that the spacing shows.
    std::vector<std::string_view> report;
};

// Has to be defined above the table, whose rows copy it while the table itself is being
// initialised.
inline const Residuary fatherAlone{"BABA", 1, "", 0};

// Designated initialisers must keep the order of the struct's fields. The report lines are views
// of string literals, which last as long as the program; a view of a temporary string would
// dangle. Where the shares use up the estate, as in ExactFit with 4 + 1 + 1 = 6, the report has no
// ASABELER heading even though a residuary heir is named.
inline const WorkedExample workedExamples[] = {
    {.name = "Awl",
     .slots = {{"ZEVC", 1, 1, 2}, {"KIZ KARDES", 1, 1, 2}, {"ANA", 1, 1, 3}},
     .numerators = {3, 3, 2},
     .denominator = 8,
     .fixedTotal = 8,
     .awlBefore = 6,
     .report = {"1··tane··ZEVC··············3/8", "1··tane··KIZ·KARDES··············3/8",
                "1··tane··ANA··············2/8", "Ortak·payda·6·idi,·fakat·avl·ederek·8·oldu."}},
    {.name = "AwlLeavesResiduaryFatherNothing",
     .slots = {{"KIZ", 2, 2, 3}, {"ZEVCE", 1, 1, 8}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}},
     .residuary = fatherAlone,
     .wives = 1,
     .numerators = {16, 3, 4, 4},
     .denominator = 27,
     .fixedTotal = 27,
     .awlBefore = 24,
     .report = {"2··tane··KIZ··-··herbiri··8/27", "1··tane··ZEVCE··············3/27",
                "1··tane··BABA··············4/27", "1··tane··ANA··············4/27",
                "Ortak·payda·24·idi,·fakat·avl·ederek·27·oldu."}},
    {.name = "ExactFit",
     .slots = {{"KIZ", 2, 2, 3}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}},
     .residuary = fatherAlone,
     .numerators = {4, 1, 1},
     .denominator = 6,
     .fixedTotal = 6,
     .report = {"2··tane··KIZ··-··herbiri··2/6", "1··tane··BABA··············1/6",
                "1··tane··ANA··············1/6"}},
    {.name = "ResidueToSonsRescaled",
     .slots = {{"ZEVCE", 1, 1, 8}},
     .residuary = {"OGLU", 3, "", 0},
     .wives = 1,
     .numerators = {3},
     .denominator = 24,
     .fixedTotal = 1,
     .maleResidueShare = 7,
     .report = {"1··tane··ZEVCE··············3/24", "ASABELER", "3··tane··OGLU··-··herbiri··7/24"}},
    {.name = "ResidueToSonsDividesEvenly",
     .slots = {{"ZEVCE", 1, 1, 8}},
     .residuary = {"OGLU", 7, "", 0},
     .wives = 1,
     .numerators = {1},
     .denominator = 8,
     .fixedTotal = 1,
     .maleResidueShare = 1,
     .report = {"1··tane··ZEVCE··············1/8", "ASABELER", "7··tane··OGLU··-··herbiri··1/8"}},
    {.name = "ResidueToSonAndDaughters",
     .slots = {{"ZEVC", 1, 1, 4}},
     .residuary = {"OGLU", 1, "KIZI", 2},
     .numerators = {4},
     .denominator = 16,
     .fixedTotal = 1,
     .maleResidueShare = 6,
     .femaleResidueShare = 3,
     .report = {"1··tane··ZEVC··············4/16", "ASABELER", "1··tane··OGLU··············6/16",
                "2··tane··KIZI··-··herbiri··3/16"}},
    {.name = "NoSharer",
     .residuary = {"OGLU", 2, "KIZI", 1},
     .denominator = 5,
     .maleResidueShare = 2,
     .femaleResidueShare = 1,
     .report = {"ASABELER", "2··tane··OGLU··-··herbiri··2/5", "1··tane··KIZI··············1/5"}},
    {.name = "ResidueToSistersBesideDaughters",
     .slots = {{"KIZ", 3, 2, 3}},
     .residuary = {"", 0, "KIZKARDES", 2},
     .numerators = {12},
     .denominator = 18,
     .fixedTotal = 6,
     .maleResidueShare = 6,
     .femaleResidueShare = 3,
     .report = {"3··tane··KIZ··-··herbiri··4/18", "ASABELER",
                "2··tane··KIZKARDES··-··herbiri··3/18"}},
    {.name = "Radd",
     .slots = {{"KIZ", 2, 2, 3}, {"ANA", 1, 1, 6}},
     .numerators = {4, 1},
     .denominator = 5,
     .fixedTotal = 5,
     .radd = true,
     .report = {"2··tane··KIZ··-··herbiri··2/5", "1··tane··ANA··············1/5",
                "BU·BIR·REDDIYYE·MESELESIDIR"}},
    {.name = "RaddPassesTheSpouseBy",
     .slots = {{"KIZ", 1, 1, 2}, {"ZEVC", 1, 1, 4}},
     .numerators = {3, 1},
     .denominator = 4,
     .fixedTotal = 3,
     .radd = true,
     .report = {"1··tane··KIZ··············3/4", "1··tane··ZEVC··············1/4",
                "BU·BIR·REDDIYYE·MESELESIDIR"}},
    {.name = "RaddWithFourSlots",
     .slots = {{"ZEVCE", 3, 1, 4},
               {"ANADAN KARDES", 5, 1, 3},
               {"ANANIN ANASI", 1, 1, 12},
               {"BABANIN ANASI", 1, 1, 12}},
     .wives = 3,
     .numerators = {30, 60, 15, 15},
     .denominator = 120,
     .fixedTotal = 45,
     .radd = true,
     .report = {"3··tane··ZEVCE··-··herbiri··10/120", "5··tane··ANADAN·KARDES··-··herbiri··12/120",
                "1··tane··ANANIN·ANASI··············15/120",
                "1··tane··BABANIN·ANASI··············15/120", "BU·BIR·REDDIYYE·MESELESIDIR"}},
    {.name = "RaddWithOneSlot",
     .slots = {{"KIZ", 1, 1, 2}},
     .numerators = {1},
     .denominator = 1,
     .fixedTotal = 1,
     .radd = true,
     .report = {"1··tane··KIZ··············1/1", "BU·BIR·REDDIYYE·MESELESIDIR"}},
    {.name = "SpouseMotherFatherHusband",
     .slots = {{"ZEVC", 1, 1, 2}, {"ANA", 1, 1, 3}},
     .residuary = fatherAlone,
     .numerators = {3, 1},
     .denominator = 6,
     .fixedTotal = 4,
     .maleResidueShare = 2,
     .report = {"1··tane··ZEVC··············3/6", "1··tane··ANA··············1/6", "ASABELER",
                "1··tane··BABA··············2/6"}},
    {.name = "SpouseMotherFatherTwoWives",
     .slots = {{"ZEVCE", 2, 1, 4}, {"ANA", 1, 1, 3}},
     .residuary = fatherAlone,
     .wives = 2,
     .numerators = {2, 2},
     .denominator = 8,
     .fixedTotal = 2,
     .maleResidueShare = 4,
     .report = {"2··tane··ZEVCE··-··herbiri··1/8", "1··tane··ANA··············2/8", "ASABELER",
                "1··tane··BABA··············4/8"}},
    // Beside two or more siblings the mother's sixth is of the whole estate.
    {.name = "MotherWithASixthIsSettledGenerally",
     .slots = {{"ZEVCE", 1, 1, 4}, {"ANA", 1, 1, 6}},
     .residuary = fatherAlone,
     .wives = 1,
     .numerators = {3, 2},
     .denominator = 12,
     .fixedTotal = 5,
     .maleResidueShare = 7,
     .report = {"1··tane··ZEVCE··············3/12", "1··tane··ANA··············2/12", "ASABELER",
                "1··tane··BABA··············7/12"}},
    {.name = "ChosenDistantResiduary",
     .slots = {{"ZEVC", 1, 1, 2}},
     .residuary = {"AMCA", 2, "", 0},
     .numerators = {2},
     .denominator = 4,
     .fixedTotal = 1,
     .maleResidueShare = 1,
     .report = {"1··tane··ZEVC··············2/4", "ASABELER", "2··tane··AMCA··-··herbiri··1/4"}},
    // The great-grandfather's label as a sharer carries a colon.
    {.name = "LabelWithColon",
     .slots = {{"KIZ", 1, 1, 2}, {"BABANIN BABASININ BABASI: ", 1, 1, 6}},
     .residuary = {"BABASININ BABASININ BABASI", 1, "", 0},
     .numerators = {3, 1},
     .denominator = 6,
     .fixedTotal = 4,
     .maleResidueShare = 2,
     .report = {"1··tane··KIZ··············3/6",
                "1··tane··BABANIN·BABASININ·BABASI:···············1/6", "ASABELER",
                "1··tane··BABASININ·BABASININ·BABASI··············2/6"}},
};

// GoogleTest finds this through the argument's namespace. Without it a failing parameter would be
// printed as raw bytes.
inline void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

} // namespace harzel::testing
