// SPDX-License-Identifier: GPL-3.0-or-later
// The division that every front end reads: its lines in report order, the
// heir classes each line stands for, and the notes of the settlement.
#include "harzel/Division.h"

#include "HeirFixtures.h"
#include "harzel/Calculation.h"
#include "harzel/Errors.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace harzel::testing {
namespace {

// A line as the tests compare it: the count names of the classes it stands
// for (or the distant class), the label, count, share and where it is listed.
struct Line {
    // Filled in the order of heirClasses, not in the order of typing, so expected lists must
    // follow that order too. Empty when the line stands for a distant class.
    std::vector<std::string> classes;
    // Zero means that the line stands for none of the distant classes.
    int distantClass = 0;
    std::string label;
    std::int32_t count = 0;
    // What one person of the line gets, in parts of the denominator. With a wife at 4, a son at 14
    // and two daughters at 7 each, 4 + 14 + 2 x 7 fills the 32.
    std::int64_t share = 0;
    bool residuary = false;
    // Compares each member, so a right amount listed with the wrong classes or on the wrong side
    // of the residuary split still fails.
    bool operator==(const Line&) const = default;
};

// GoogleTest uses this operator to print both lists when a comparison fails; a wife's line reads
// {wives distant 0, "ZEVCE", 1 x 4}.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    out << "{";
    for (const std::string& name : line.classes) {
        out << name << " ";
    }
    return out << "distant " << line.distantClass << ", \"" << line.label << "\", " << line.count
               << " x " << line.share << (line.residuary ? ", residuary}" : "}");
}

// Copies the lines into plain values, in their own order, so that one vector comparison checks the
// contents, the number and the order of the lines at once.
std::vector<Line> linesOf(const Division& division) {
    std::vector<Line> lines;
    for (const DivisionLine& line : division.lines()) {
        Line seen{{},         line.heirs.distantClass, std::string(line.label), line.count,
                  line.share, line.residuary};
        // Turns the set of classes behind a line back into names by asking for each class index in
        // turn. A line shared by two classes yields both, such as sonsDaughters and then
        // sonsSonsDaughters.
        for (int i = 0; i < heirClassCount; ++i) {
            if (line.heirs.contains(i)) {
                seen.classes.emplace_back(heirClasses[static_cast<std::size_t>(i)].countName);
            }
        }
        lines.push_back(seen);
    }
    return lines;
}

// The members with defaults describe an ordinary settlement, so a row names only the notes it
// expects to be set. Designated initializers must keep the order of declaration.
struct DivisionCase {
    const char* name;
    Heirs heirs;
    ResiduaryAnswer answer;
    std::vector<Line> lines;
    std::int64_t denominator;
    bool awl = false;
    // Stays 0 unless 'awl was applied.
    std::int64_t denominatorBeforeAwl = 0;
    bool radd = false;
    bool spouseMotherFather = false;
};

// In each row, count times share summed over the lines gives the denominator. For 'awl, two
// daughters take 16, the wife 3 and each parent 4 of 24; that makes 27, which becomes the
// denominator. For radd, a half and a sixth stand as 3 to 1, so the denominator shrinks to 4. With
// two wives, mother and father, the wives take 2 of 8, the mother a third of the remaining 6, and
// the father the last 4.
const DivisionCase divisionCases[] = {
    {.name = "SharersThenResidueToSonsAndDaughters",
     .heirs = {{"wives", "1"}, {"sons", "1"}, {"daughters", "2"}},
     .answer = {},
     .lines = {{{"wives"}, 0, "ZEVCE", 1, 4, false},
               {{"sons"}, 0, "OGLU", 1, 14, true},
               {{"daughters"}, 0, "KIZI", 2, 7, true}},
     .denominator = 32},
    {.name = "TwoClassesUnderOneLabel",
     .heirs = {{"daughters", "2"},
               {"sonsDaughters", "1"},
               {"sonsSonsSons", "1"},
               {"sonsSonsDaughters", "1"}},
     .answer = {},
     .lines = {{{"daughters"}, 0, "KIZ", 2, 4, false},
               {{"sonsSonsSons"}, 0, "OGLUN OGLUNUN OGLU", 1, 2, true},
               {{"sonsDaughters", "sonsSonsDaughters"},
                0,
                "OGLUN KIZI VE OGLUN OGLUNUN KIZI",
                2,
                1,
                true}},
     .denominator = 12},
    {.name = "DistantResiduaryClass",
     .heirs = {{"husband", "1"}},
     .answer = {"2", 5},
     .lines = {{{"husband"}, 0, "ZEVC", 1, 2, false}, {{}, 5, "AMCANIN OGLU", 2, 1, true}},
     .denominator = 4},
    {.name = "AwlLeavesTheFatherOnlyHisSixth",
     .heirs = {{"daughters", "2"}, {"wives", "1"}, {"father", "1"}, {"mother", "1"}},
     .answer = {},
     .lines = {{{"daughters"}, 0, "KIZ", 2, 8, false},
               {{"wives"}, 0, "ZEVCE", 1, 3, false},
               {{"father"}, 0, "BABA", 1, 4, false},
               {{"mother"}, 0, "ANA", 1, 4, false}},
     .denominator = 27,
     .awl = true,
     .denominatorBeforeAwl = 24},
    {.name = "RaddToDaughterAndMother",
     .heirs = {{"daughters", "1"}, {"mother", "1"}},
     .answer = {},
     .lines = {{{"daughters"}, 0, "KIZ", 1, 3, false}, {{"mother"}, 0, "ANA", 1, 1, false}},
     .denominator = 4,
     .radd = true},
    {.name = "SpouseMotherFather",
     .heirs = {{"wives", "2"}, {"mother", "1"}, {"father", "1"}},
     .answer = {},
     .lines = {{{"wives"}, 0, "ZEVCE", 2, 1, false},
               {{"mother"}, 0, "ANA", 1, 2, false},
               {{"father"}, 0, "BABA", 1, 4, true}},
     .denominator = 8,
     .spouseMotherFather = true},
    {.name = "GrandmothersShareASixth",
     .heirs = {{"fathersMother", "1"}, {"mothersMother", "1"}, {"sons", "1"}},
     .answer = {},
     .lines = {{{"mothersMother"}, 0, "ANANIN ANASI", 1, 1, false},
               {{"fathersMother"}, 0, "BABANIN ANASI", 1, 1, false},
               {{"sons"}, 0, "OGLU", 1, 10, true}},
     .denominator = 12},
};

// Lets GoogleTest show a failing parameter by its name instead of dumping the bytes of the struct.
void PrintTo(const DivisionCase& c, std::ostream* out) {
    *out << c.name;
}

class DivisionOfCase : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionOfCase, ListsTheLinesInReportOrderWithTheirClasses) {
    const DivisionCase& c = GetParam();
    CalculationState state;
    // The answer matters where the residue goes to a distant class, as with {"2", 5} beside a
    // husband. The assertion stops the test here because the checks below describe a settled state
    // only.
    ASSERT_EQ(calculate(state, entriesOf(c.heirs), c.answer), Outcome::settled);

    const Division division = divisionOf(state);

    EXPECT_EQ(linesOf(division), c.lines);
    EXPECT_EQ(division.denominator, c.denominator);
    EXPECT_EQ(division.awlApplied, c.awl);
    EXPECT_EQ(division.denominatorBeforeAwl, c.denominatorBeforeAwl);
    EXPECT_EQ(division.raddApplied, c.radd);
    EXPECT_EQ(division.spouseMotherFather, c.spouseMotherFather);
    // The two parts must account for as many lines as the whole list, so no line is dropped or
    // counted twice where sharers end and residuaries begin.
    EXPECT_EQ(division.sharers().size() + division.residuaries().size(), division.lines().size());
    for (const DivisionLine& line : division.residuaries()) {
        EXPECT_TRUE(line.residuary) << line.label;
    }
}

INSTANTIATE_TEST_SUITE_P(Households, DivisionOfCase, ::testing::ValuesIn(divisionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A batch refills one division case after case: each time it is the division
// of that case alone, whatever the one before held ('awl, radd, more lines,
// a distant kindred's decision).
TEST(FillDivision, GivesEachCaseItsOwnDivisionOverTheOneBefore) {
    Division refilled;
    // Planted by hand, since none of the cases involves distant kindred: the first fill has to
    // clear it, or the has_value check below fails.
    refilled.kin = KinDecision{};
    // The second pass makes the first row follow the last one, so that it too is filled over
    // another household's lines and notes.
    for (int pass = 0; pass < 2; ++pass) {
        for (const DivisionCase& c : divisionCases) {
            SCOPED_TRACE(c.name);
            // Fresh for each case, so whatever leaks from one case to the next can only come
            // through the refilled division.
            CalculationState state;
            ASSERT_EQ(calculate(state, entriesOf(c.heirs), c.answer), Outcome::settled);
            fillDivision(state, refilled);
            EXPECT_EQ(linesOf(refilled), c.lines);
            EXPECT_EQ(refilled.denominator, c.denominator);
            EXPECT_EQ(refilled.awlApplied, c.awl);
            EXPECT_EQ(refilled.denominatorBeforeAwl, c.denominatorBeforeAwl);
            EXPECT_EQ(refilled.raddApplied, c.radd);
            EXPECT_EQ(refilled.spouseMotherFather, c.spouseMotherFather);
            EXPECT_FALSE(refilled.kin.has_value());
            EXPECT_EQ(refilled.sharers().size() + refilled.residuaries().size(),
                      refilled.lines().size());
        }
    }
}

// Every household of up to four classes, one or two persons each: every line
// stands for classes that the household names, so that what other code keys
// on a line's classes (an explanation, an amount) lands on heirs who were
// typed in.
TEST(DivisionLineClasses, StandForClassesTheHouseholdNames) {
    // One state serves all households, so each calculation starts from what the previous one left,
    // even one that ended in an exception or unsettled.
    CalculationState state;
    int households = 0;
    // Bit i of counts decides whether classes[i] has one person or two. With classes {0, 3} and
    // counts 2, class 0 gets "1" and class 3 gets "2".
    const auto check = [&](const std::vector<int>& classes, int counts) {
        HeirEntries entries = emptyEntries();
        std::uint32_t named = 0;
        for (std::size_t i = 0; i < classes.size(); ++i) {
            entries[static_cast<std::size_t>(classes[i])].assign(1, ((counts >> i) & 1) != 0 ? '2'
                                                                                             : '1');
            // Built with one bit per class index, the same layout as entryClasses, so that the two
            // can be compared by masking.
            named |= std::uint32_t{1} << classes[i];
        }
        try {
            // The answer offers one person of distant class 3 to take a residue, which is why a
            // distant line is expected to carry exactly that class. Households that do not settle
            // even so are passed over.
            if (calculate(state, entries, {"1", 3}) != Outcome::settled) {
                return;
            }
        } catch (const CalculationError&) { // two fathers, a husband beside wives
            return;
        }
        ++households;
        const Division division = divisionOf(state); // the lines are a view into it
        for (const DivisionLine& line : division.lines()) {
            if (line.heirs.distantClass != 0) {
                // Compares the whole identity, so a distant line that also claims one of the typed
                // classes fails.
                EXPECT_EQ(line.heirs, (HeirIdentity{.distantClass = 3})) << line.label;
                EXPECT_EQ(line.label, asabeNames[3]);
            } else {
                // A failed ASSERT returns from the lambda alone, so the remaining households are
                // still tried. Such macros need a function that returns void, which is why the
                // lambda must not return a value.
                ASSERT_NE(line.heirs.entryClasses, 0u) << "\"" << line.label << "\"";
                // Masking with ~named leaves only the classes that were not typed; a single
                // remaining bit is an error.
                ASSERT_EQ(line.heirs.entryClasses & ~named, 0u)
                    << "\"" << line.label << "\" stands for a class nobody typed";
            }
        }
    };
    std::vector<int> classes;
    // Tries the current set of classes with every mix of one and two persons, then extends it by a
    // class of higher index. Climbing indexes mean that {1, 4} is visited once and never again as
    // {4, 1}. The lambda takes itself as a parameter because it cannot name itself in its own
    // body.
    const auto choose = [&](auto& self, int from) -> void {
        // An empty set still gives one round, so the household with nobody typed is tried too;
        // four classes give sixteen rounds.
        for (int counts = 0; counts < (1 << classes.size()); ++counts) {
            check(classes, counts);
        }
        if (classes.size() == 4) {
            return;
        }
        for (int i = from; i < heirClassCount; ++i) {
            classes.push_back(i);
            self(self, i + 1);
            // Restores the set for the next candidate; without it the classes of one branch would
            // leak into its siblings.
            classes.pop_back();
        }
    };
    choose(choose, 0);
    // With 22 classes, 130,329 combinations are tried: 1 + 44 + 924 + 12,320 + 117,040. The lower
    // bound keeps the test from passing with nearly all of them skipped.
    EXPECT_GT(households, 40000); // of the households that can exist
}

// Labels are matched as a whole: near misses give an empty identity rather than the closest class.
TEST(DivisionLineClasses, UnknownLabelStandsForNoClass) {
    EXPECT_TRUE(heirIdentityOf("").empty());
    EXPECT_TRUE(heirIdentityOf("KIZ KARDESI").empty());
    EXPECT_TRUE(heirIdentityOf("BABANIN BABASININ BABASI").empty()); // only with its colon
    EXPECT_EQ(heirIdentityOf("AZAD EDENI AZAD EDEN"), (HeirIdentity{.distantClass = 20}));
}

// Sharers come before residuary heirs in a division, and append enforces that order itself, so
// code that builds a division must add its lines in that order.
TEST(DivisionLines, RefuseASharerAfterTheResiduaryHeirs) {
    const DivisionLine son{.label = "OGLU", .share = 1, .heirs = {}, .count = 1, .residuary = true};
    const DivisionLine mother{
        .label = "ANA", .share = 1, .heirs = {}, .count = 1, .residuary = false};
    Division division;
    division.append(son);
    try {
        division.append(mother);
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "a sharer after a residuary heir was taken";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "a sharer after the residuary heirs");
    }
}

// The distant kindred may list more relatives than the 22 classes have
// lines: past its own room a division keeps every line, in order, and a
// copy keeps them too.
TEST(DivisionLines, KeepEveryLineInOrderPastTheirOwnRoom) {
    // Three times the room, so the lines go well past what a division holds by itself.
    constexpr int lines = 3 * divisionLineRoom;
    Division division;
    for (int i = 0; i < lines; ++i) {
        // The share doubles as a serial number: the labels are all alike, so only the share can
        // reveal a lost, repeated or misplaced line. The residuary flag is left out, which makes
        // each line a sharer.
        division.append({.label = "ZEVCE", .share = i, .heirs = {}, .count = 1});
    }
    // Taken after the division has outgrown its room, so the copy has to carry over the extra
    // lines as well.
    const Division copy = division;
    // The cast gives both pointers the same type; a braced list of Division* and const Division*
    // would not compile here.
    for (const Division* each : {static_cast<const Division*>(&division), &copy}) {
        ASSERT_EQ(each->lines().size(), static_cast<std::size_t>(lines));
        for (int i = 0; i < lines; ++i) {
            EXPECT_EQ(each->lines()[static_cast<std::size_t>(i)].share, i);
        }
        EXPECT_EQ(each->sharers().size(), static_cast<std::size_t>(lines));
    }
}

TEST(HeirClassKeys, FindEveryCountNameAndNothingElse) {
    // The index found must be the position in the table itself, since other code uses it to
    // address entries and class bits.
    for (std::size_t i = 0; i < heirClasses.size(); ++i) {
        EXPECT_EQ(heirClassIndex(heirClasses[i].countName), static_cast<int>(i));
    }
    // Near misses on purpose: the empty text, a singular, a capital, a trailing space and one
    // generation too many. The match is exact, with no trimming or case folding, and -1 means not
    // found.
    for (const std::string_view other : {"", "son", "Sons", "sons ", "sonsSonsSonsSons", "wife"}) {
        EXPECT_EQ(heirClassIndex(other), -1) << other;
    }
}

} // namespace
} // namespace harzel::testing
