// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that every front end takes: the residuary question, the answer of
// the residuary-selection window, the distant kindred, and settling for the
// report.
#include "harzel/Calculation.h"

#include "HeirFixtures.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace harzel::testing {
namespace {

// Follows a division from classified heirs to settled shares. The helper classifies a set of heirs
// into a fresh state, and the tests then ask whether a residuary heir is missing, hand in an
// answer with takeResiduaryAnswer, or settle the figures with settleForReport. The later tests run
// the same steps through calculate, which takes the answer in advance and returns an Outcome. The
// state carries results from step to step, so classification has to come before the other calls.
CalculationState classified(const Heirs& heirs) {
    CalculationState state;
    classifyHeirs(state, entriesOf(heirs));
    return state;
}

TEST(ResiduaryQuestion, AskedOnlyWhenNoResiduaryHeirIsFound) {
    EXPECT_TRUE(residuaryMissing(classified({})));
    EXPECT_TRUE(residuaryMissing(classified({{"husband", "1"}})));
    EXPECT_FALSE(residuaryMissing(classified({{"sons", "2"}})));
    // A full sister normally has a fixed share, but beside a daughter she takes the residue, so
    // the question is not asked.
    EXPECT_FALSE(residuaryMissing(classified({{"fullSisters", "1"}, {"daughters", "1"}})));
}

struct AnswerCase {
    const char* name;
    Heirs heirs;
    std::string countText;
    // Empty when no class is marked in the list, which is acceptable only with a count of zero.
    std::optional<int> selectedClass;
    Residuary residuary;
    std::int32_t asabeCount;
    std::int32_t asabeChoice;
    bool distantKindred;
};

// A count of zero overrides a marked class: the wives row marks 5 and still ends with no residuary
// and choice 1. Choice 1 is also what the first class gives, so only the count tells the two
// apart. With a zero count the distant kindred come in when there is no heir or only a spouse; a
// mother or a daughter keeps them out. $A is hexadecimal for 10.
const AnswerCase answerCases[] = {
    {"CountZeroSpouseAlone", {{"husband", "1"}}, "0", std::nullopt, {}, 0, 1, true},
    {"CountZeroWivesAlone", {{"wives", "4"}}, "0", 5, {}, 0, 1, true},
    {"CountZeroWifeAndMother",
     {{"wives", "1"}, {"mother", "1"}},
     "0",
     std::nullopt,
     {},
     0,
     1,
     false},
    {"CountZeroDaughterAlone", {{"daughters", "1"}}, "0", std::nullopt, {}, 0, 1, false},
    {"UnclesBesideSpouse", {{"husband", "1"}}, "2", 3, {"AMCA", 2, "", 0}, 2, 3, false},
    {"NobodyAtAllCountZero", {}, "0", std::nullopt, {}, 0, 1, true},
    {"FirstClass", {}, "1", 1, {"ERKEK KARDESIN OGLU", 1, "", 0}, 1, 1, false},
    {"LastClass", {}, "$A", 20, {"AZAD EDENI AZAD EDEN", 10, "", 0}, 10, 20, false},
};

// GoogleTest finds this overload through the type's namespace and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class ResiduaryAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ResiduaryAnswer, RecordsTheClassAndChoosesTheNextWindow) {
    const AnswerCase& c = GetParam();
    CalculationState state = classified(c.heirs);
    // The answer makes sense only while the question is open, so a row whose heirs already include
    // a residuary stops here.
    ASSERT_TRUE(residuaryMissing(state));

    takeResiduaryAnswer(state, c.countText, c.selectedClass);

    EXPECT_EQ(residuaryOf(state), c.residuary);
    EXPECT_EQ(state.asabeCount, c.asabeCount);
    EXPECT_EQ(state.asabeChoice, c.asabeChoice);
    EXPECT_EQ(belongsToDistantKindred(state), c.distantKindred);
}

// The row names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, ResiduaryAnswer, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedAnswer {
    const char* name;
    std::string countText;
    std::optional<int> selectedClass;
    std::string message;
};

// The count is judged before the class: -3 with no class marked is reported as negative, not as a
// missing class. $FFFFFFFF reads as -1 and is quoted as typed.
const RefusedAnswer refusedAnswers[] = {
    {"NotAWholeNumber", "abc", 3, "'abc' bir tam sayı değil"},
    {"NegativeCount", "-3", std::nullopt, "Kişi sayısı eksi olamaz: '-3'"},
    {"NegativeWithAClassMarked", "$FFFFFFFF", 3, "Kişi sayısı eksi olamaz: '$FFFFFFFF'"},
    {"CountWithoutAClass", "2", std::nullopt, "Lütfen listeden bir sınıf işaretleyiniz"},
};

void PrintTo(const RefusedAnswer& c, std::ostream* out) {
    *out << c.name;
}

class ResiduaryAnswerErrors : public ::testing::TestWithParam<RefusedAnswer> {};

TEST_P(ResiduaryAnswerErrors, AreShownAndChangeNothing) {
    const RefusedAnswer& c = GetParam();
    CalculationState state = classified({{"husband", "1"}});
    // A copy taken before the call, so the checks after the catch can show that the refused answer
    // left these fields alone.
    const CalculationState before = state;
    try {
        takeResiduaryAnswer(state, c.countText, c.selectedClass);
        // FAIL returns from the test, so an accepted answer does not go on to the comparisons
        // below.
        FAIL() << "accepted " << c.countText;
    } catch (const CalculationError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(residuaryOf(state), residuaryOf(before));
    EXPECT_EQ(state.asabeCount, before.asabeCount);
    EXPECT_EQ(state.asabeChoice, before.asabeChoice);
}

INSTANTIATE_TEST_SUITE_P(Answers, ResiduaryAnswerErrors, ::testing::ValuesIn(refusedAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// Classes run from 1 to 20, so 0 and 21 are the nearest values outside. They raise
// std::out_of_range, unlike the user's mistakes above, which raise CalculationError with a message
// to show.
TEST(ResiduaryAnswerClass, OutsideTheListIsAProgrammingError) {
    CalculationState state = classified({});
    EXPECT_THROW(takeResiduaryAnswer(state, "1", 0), std::out_of_range);
    EXPECT_THROW(takeResiduaryAnswer(state, "1", 21), std::out_of_range);
    EXPECT_TRUE(state.residuary.empty());
}

TEST(SettleForReport, PublishesTheSettledFigures) {
    CalculationState state = classified({{"wives", "1"}, {"sons", "3"}});
    settleForReport(state);
    // The wife's eighth is 1 of 8, and fixedTotal stays in that base. The three sons cannot divide
    // the other 7 evenly, so the denominator grows to 8 x 3 = 24.
    EXPECT_EQ(state.fixedTotal, 1);
    EXPECT_EQ(state.shareDenominator, 24);
}

// A wife, two sons, a daughter, the father and the mother: the whole road.
TEST(Calculate, SettlesWhenAResiduaryHeirExists) {
    CalculationState state;
    const Outcome outcome = calculate(
        state,
        entriesOf(
            {{"wives", "1"}, {"sons", "2"}, {"daughters", "1"}, {"father", "1"}, {"mother", "1"}}));
    ASSERT_EQ(outcome, Outcome::settled);
    // Numerators are scaled to the final denominator while the last field keeps the base of 24.
    // The fixed shares are 3 + 4 + 4 = 11 of 24, leaving 13 for five parts, two for each son and
    // one for the daughter. Multiplying by 5 gives 15, 20 and 20 of 120, and the remaining 65
    // gives 26 to each son and 13 to the daughter.
    EXPECT_EQ(slotsOf(state),
              (std::vector<Slot>{{"ZEVCE", 1, 15, 24}, {"BABA", 1, 20, 24}, {"ANA", 1, 20, 24}}));
    EXPECT_EQ(state.shareDenominator, 120);
    EXPECT_EQ(state.fixedTotal, 11);
    EXPECT_EQ(state.maleResidueShare, 26);
    EXPECT_EQ(state.femaleResidueShare, 13);
}

TEST(Calculate, TakesTheResiduaryAnswerOnlyWhenOneIsMissing) {
    CalculationState state;
    // The son is already residuary, so the two uncles of the answer are not recorded.
    EXPECT_EQ(calculate(state, entriesOf({{"sons", "1"}}), {"2", 3}), Outcome::settled);
    EXPECT_EQ(residuaryOf(state), (Residuary{"OGLU", 1, "", 0}));

    EXPECT_EQ(calculate(state, entriesOf({{"husband", "1"}}), {"2", 3}), Outcome::settled);
    EXPECT_EQ(residuaryOf(state), (Residuary{"AMCA", 2, "", 0}));

    // With no answer given, a husband alone leads to the distant kindred, just as a count of zero
    // does.
    EXPECT_EQ(calculate(state, entriesOf({{"husband", "1"}})), Outcome::distantKindred);
}

// Given in advance, a wrong answer is refused even where no question comes up,
// but only after the heirs are read.
TEST(Calculate, RefusesAWrongAnswerAfterTheHeirs) {
    CalculationState state;
    // A son settles the residue, so no question would come up in the calls below.
    const HeirEntries son = entriesOf({{"sons", "1"}});
    EXPECT_THROW(calculate(state, son, {"-1", 3}), NegativeCountError);
    EXPECT_THROW(calculate(state, son, {"1", std::nullopt}), NoClassSelectedError);
    EXPECT_THROW(calculate(state, son, {"x", 3}), ConversionError);
    try {
        // Both texts are bad, and the message must name the sons' box, which shows that the heirs
        // are read first.
        calculate(state, entriesOf({{"sons", "y"}}), {"x", 3});
        FAIL() << "divided";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "Oğlu kutusundaki 'y' bir tam sayı değil");
    }
}

// Beside two full brothers the mother takes a sixth of the whole estate, not a
// third of what the wife leaves.
TEST(Calculate, WifeMotherFatherAndTwoBrothers) {
    CalculationState state;
    ASSERT_EQ(
        calculate(
            state,
            entriesOf({{"wives", "1"}, {"mother", "1"}, {"father", "1"}, {"fullBrothers", "2"}})),
        Outcome::settled);
    // In twelfths the wife's quarter is 3, the mother's sixth is 2 and the father takes the
    // remaining 7, so nothing is left for the brothers. A third of what the wife leaves would have
    // given the mother 3.
    EXPECT_EQ(state.shareDenominator, 12);
    EXPECT_EQ(slotsOf(state)[0].numerator, 3);
    EXPECT_EQ(slotsOf(state)[1].numerator, 2);
    EXPECT_EQ(state.maleResidueShare, 7);
}

} // namespace
} // namespace harzel::testing
