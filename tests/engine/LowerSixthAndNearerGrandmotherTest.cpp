// SPDX-License-Identifier: GPL-3.0-or-later
// Two rules of the Hanafi texts: the son's son's daughters complete the two
// thirds with a sixth beside one son's daughter as they do beside one
// daughter, and a nearer grandmother excludes a farther one even when she is
// excluded herself.
#include "HeirFixtures.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Division.h"
#include "harzel/Explanation.h"
#include "harzel/HeirIdentity.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace harzel::testing {
namespace {

CalculationState settledState(const Heirs& heirs) {
    CalculationState state;
    classifyHeirs(state, entriesOf(heirs));
    settleForReport(state);
    return state;
}

// Each line as "LABEL count each-person's-share", the share reduced.
std::vector<std::string> linesOf(const Heirs& heirs) {
    const Division division = divisionOf(settledState(heirs));
    std::vector<std::string> lines;
    for (const DivisionLine& line : division.lines()) {
        lines.push_back(std::string(line.label) + " " + std::to_string(line.count) + " " +
                        reducedShareText(line.share, division.denominator));
    }
    return lines;
}

struct DivisionCase {
    const char* name;
    Heirs heirs;
    std::vector<std::string> lines;
};

const DivisionCase divisionCases[] = {
    // The son's daughter takes the half, the son's son's daughter the sixth
    // that completes the two thirds, and the rest returns to both (radd).
    {"SonsSonsDaughterCompletesBesideOneSonsDaughter",
     {{"sonsDaughters", "1"}, {"sonsSonsDaughters", "1"}},
     {"OGLUN KIZI 1 3/4", "OGLUN OGLUNUN KIZI 1 1/4"}},
    {"TwoSonsSonsDaughtersShareTheSixth",
     {{"sonsDaughters", "1"}, {"sonsSonsDaughters", "2"}},
     {"OGLUN KIZI 1 3/4", "OGLUN OGLUNUN KIZI 2 1/8"}},
    // The father takes his sixth and the residue.
    {"SonsSonsDaughterCompletesBesideFather",
     {{"sonsDaughters", "1"}, {"sonsSonsDaughters", "1"}, {"father", "1"}},
     {"OGLUN KIZI 1 1/2", "OGLUN OGLUNUN KIZI 1 1/6", "BABA 1 1/6", "BABA 1 1/6"}},
    // The two thirds are complete: nothing is left for the lower level.
    {"TwoSonsDaughtersExcludeSonsSonsDaughter",
     {{"sonsDaughters", "2"}, {"sonsSonsDaughters", "1"}},
     {"OGLUN KIZI 2 1/2"}},
    {"DaughterAndSonsDaughterExcludeSonsSonsDaughter",
     {{"daughters", "1"}, {"sonsDaughters", "1"}, {"sonsSonsDaughters", "1"}},
     {"KIZ 1 3/4", "OGLUN KIZI 1 1/4"}},
    // Their brother makes them residuary heirs instead.
    {"SonsSonsSonMakesSonsSonsDaughterResiduary",
     {{"sonsDaughters", "1"}, {"sonsSonsDaughters", "1"}, {"sonsSonsSons", "1"}},
     {"OGLUN KIZI 1 1/2", "OGLUN OGLUNUN OGLU 1 1/3", "OGLUN OGLUNUN KIZI 1 1/6"}},
    // The father's mother, excluded by the father, still excludes the
    // mother's mother's mother.
    {"ExcludedFathersMotherExcludesMothersMothersMother",
     {{"father", "1"}, {"fathersMother", "1"}, {"mothersMothersMother", "1"}},
     {"BABA 1 1"}},
    {"ExcludedFathersMotherExcludesBesideSonAndWife",
     {{"sons", "1"},
      {"wives", "1"},
      {"father", "1"},
      {"fathersMother", "1"},
      {"mothersMothersMother", "1"}},
     {"ZEVCE 1 1/8", "BABA 1 1/6", "OGLU 1 17/24"}},
    // Beside the father with no nearer grandmother she keeps her sixth.
    {"MothersMothersMotherBesideFatherAlone",
     {{"father", "1"}, {"mothersMothersMother", "1"}},
     {"ANANIN ANASININ ANASI 1 1/6", "BABA 1 5/6"}},
    // The mother's mother inherits beside the father and excludes her mother.
    {"MothersMotherBesideFatherExcludesHerMother",
     {{"father", "1"},
      {"fathersMother", "1"},
      {"mothersMother", "1"},
      {"mothersMothersMother", "1"}},
     {"ANANIN ANASI 1 1/6", "BABA 1 5/6"}},
    // The grandfather excludes his own mother, who is no nearer than the
    // mother's mother's mother.
    {"GrandfathersMotherNoNearerThanMothersMothersMother",
     {{"fathersFather", "1"}, {"fathersFathersMother", "1"}, {"mothersMothersMother", "1"}},
     {"ANANIN ANASININ ANASI 1 1/6", "BABASININ BABASI 1 5/6"}},
};

TEST(LowerSixthAndNearerGrandmother, DivideTheEstate) {
    for (const DivisionCase& c : divisionCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.heirs), c.lines);
    }
}

std::vector<std::string> explanationTexts(const Heirs& heirs) {
    std::vector<std::string> texts;
    // The records are a view into the explanation, which must outlive the loop.
    const Explanation explanation = explain(settledState(heirs));
    for (const ExplanationRecord& record : explanation.records()) {
        texts.push_back(explanationText(record));
    }
    return texts;
}

TEST(LowerSixthAndNearerGrandmother, ExplainTheRuleAndItsSource) {
    EXPECT_EQ(explanationTexts({{"sonsDaughters", "1"}, {"sonsSonsDaughters", "2"}}).at(1),
              "Oğlunun oğlunun kızı: oğlunun kızı yarım aldığı için üçte ikiyi tamamlayan altıda "
              "bir (1/6) alır. (Sirâciyye, oğlun kızları ve teşbîb; Mülteka'l-Ebhur; "
              "Dürrü'l-Muhtâr)");
    EXPECT_EQ(
        explanationTexts({{"father", "1"}, {"fathersMother", "1"}, {"mothersMothersMother", "1"}})
            .at(2),
        "Anasının anasının anası: daha yakın nine olan babasının anası bulunduğu için "
        "mahcûbdur; mirastan pay almaz. Yakın nine, kendisi mahcûb olsa da uzak nineyi "
        "mahcûb eder. (Sirâciyye, nineler bâbı; Dürrü'l-Muhtâr ve Reddü'l-Muhtâr)");
}

enum Degree { notGrandmother, grandmother, greatGrandmother };

Degree degreeOf(Heir heir) {
    switch (heir) {
    case Heir::mothersMother:
    case Heir::fathersMother:
        return grandmother;
    case Heir::mothersMothersMother:
    case Heir::fathersMothersMother:
    case Heir::fathersFathersMother:
        return greatGrandmother;
    default:
        return notGrandmother;
    }
}

// A great-grandmother who has a slot among the sharers, if any.
std::optional<Heir> greatGrandmotherSharer(const CalculationState& state) {
    for (int k = 1; k <= filledSlots(state); ++k) {
        const HeirIdentity heirs = heirIdentityOf(state.sharers[static_cast<std::size_t>(k)].name);
        for (int i = 0; i < heirClassCount; ++i) {
            if (heirs.contains(i) && degreeOf(static_cast<Heir>(i)) == greatGrandmother) {
                return static_cast<Heir>(i);
            }
        }
    }
    return std::nullopt;
}

// Every household of at most one person a class, with a husband or a wife
// or neither: no great-grandmother takes a share while a grandmother of
// either side is entered, whether that grandmother inherits or not.
TEST(LowerSixthAndNearerGrandmother, NoGrandmotherInheritsBesideANearerOne) {
    const unsigned husband = static_cast<unsigned>(heirClassIndex("husband"));
    const unsigned wives = static_cast<unsigned>(heirClassIndex("wives"));
    const std::string onePerson = "1";
    CalculationState state;
    int households = 0;
    for (std::uint32_t persons = 0; persons < (1u << heirClassCount); ++persons) {
        if ((persons >> husband & 1u) != 0 && (persons >> wives & 1u) != 0) {
            continue;
        }
        HeirEntries entries;
        bool nearerEntered = false;
        for (int i = 0; i < heirClassCount; ++i) {
            const bool present = (persons >> i & 1u) != 0;
            entries[static_cast<std::size_t>(i)] = present ? onePerson : nobody;
            nearerEntered =
                nearerEntered || (present && degreeOf(static_cast<Heir>(i)) == grandmother);
        }
        if (!nearerEntered) {
            continue;
        }
        ++households;
        classifyHeirs(state, entries);
        if (const std::optional<Heir> farther = greatGrandmotherSharer(state)) {
            FAIL() << "household " << persons << ": "
                   << heirClasses[static_cast<std::size_t>(*farther)].countName
                   << " takes a share beside a nearer grandmother";
        }
    }
    // Three spouse cases, and the two grandmothers not both absent.
    EXPECT_EQ(households, 3 * 3 * (1 << (heirClassCount - 4)));
}

} // namespace
} // namespace harzel::testing
