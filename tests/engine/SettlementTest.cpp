// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Settlement.h"

#include "HeirFixtures.h"
#include "WorkedExamples.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace harzel::testing {
namespace {

struct GcdCase {
    std::int32_t a, b, expected;
};

// A zero argument gives back the other number, and two zeros give 0, so a caller that divides by
// the result must rule that pair out.
TEST(Gcd, GivesTheGreatestCommonDivisor) {
    const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    const GcdCase cases[] = {
        {0, 0, 0},
        {0, 7, 7},
        {7, 0, 7},
        {12, 18, 6},
        {18, 12, 6},
        {1, 1, 1},
        {17, 5, 1},
        {largest, 1, 1},
        {1, largest, 1},
        {largest, largest, largest},
        {1073741824, 536870912, 536870912},
    };
    for (const GcdCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gcd(" << c.a << ", " << c.b << ")");
        EXPECT_EQ(gcd(c.a, c.b), c.expected);
    }
}

TEST(Gcd, RefusesNegativeArguments) {
    EXPECT_THROW(gcd(-1, 1), std::invalid_argument);
    EXPECT_THROW(gcd(1, -1), std::invalid_argument);
}

class Settlement : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(Settlement, GivesTheWorkedFigures) {
    const WorkedExample& example = GetParam();
    CalculationState state = classifiedState(example.slots, example.residuary, example.wives);

    settleEstate(state);

    std::vector<std::int32_t> numerators;
    for (const Slot& slot : slotsOf(state)) {
        numerators.push_back(slot.numerator);
    }
    EXPECT_EQ(numerators, example.numerators);
    EXPECT_EQ(state.settledDenominator, example.denominator);
    EXPECT_EQ(state.settledFixedTotal, example.fixedTotal);
    // An awlBefore of 0 in the table means that no awl took place, so the flag must then be false
    // and the recorded denominator 0.
    EXPECT_EQ(state.awlApplied, example.awlBefore != 0);
    EXPECT_EQ(state.denominatorBeforeAwl, example.awlBefore);
    EXPECT_EQ(state.raddApplied, example.radd);
    EXPECT_EQ(state.maleResidueShare, example.maleResidueShare);
    EXPECT_EQ(state.femaleResidueShare, example.femaleResidueShare);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Settlement, ::testing::ValuesIn(workedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// The mother's third is taken from what the husband leaves: of 6 he takes 3, and she takes 1 of
// the other 3, not 2 of the 6. The slots receive these numerators but keep their denominators 2
// and 3, so the two no longer read as a fraction.
TEST(Settlement, SpouseMotherFatherCaseKeepsTheRulesDenominators) {
    CalculationState state = classifiedState({{"ZEVC", 1, 1, 2}, {"ANA", 1, 1, 3}}, fatherAlone);
    settleEstate(state);
    EXPECT_EQ(slotsOf(state), (std::vector<Slot>{{"ZEVC", 1, 3, 2}, {"ANA", 1, 1, 3}}));
    EXPECT_EQ(state.nextSlot, 3);
}

// On this path the slots are rewritten over the common denominator: 2/3, 1/6 and 1/6 become 4, 1
// and 1 over 6. nextSlot ends as the count of slots, 3, while the spouse case above leaves it one
// past its two slots.
TEST(Settlement, GeneralSettlementLeavesTheNumberOfFilledSlots) {
    CalculationState state =
        classifiedState({{"KIZ", 2, 2, 3}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}}, fatherAlone);
    settleEstate(state);
    EXPECT_EQ(state.nextSlot, 3);
    EXPECT_EQ(slotsOf(state),
              (std::vector<Slot>{{"KIZ", 2, 4, 6}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}}));
}

TEST(Settlement, ResidueFiguresAreKept) {
    // The wife's 1/8 leaves 7 of 8, which three sons cannot split evenly, so the base grows to 8 x
    // 3 = 24 and the residue to 21, 7 for each son.
    CalculationState state = classifiedState({{"ZEVCE", 1, 1, 8}}, {"OGLU", 3, "", 0}, 1);
    settleEstate(state);
    EXPECT_EQ(state.residue, 21);
    EXPECT_EQ(state.residuaryHeads, 3);
}

} // namespace
} // namespace harzel::testing
