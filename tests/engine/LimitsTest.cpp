// Counts that the 32-bit figures of a division cannot hold stop the
// calculation with a clear error; everything that fits is divided exactly.
#include "HeirFixtures.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"
#include "harzel/Invariants.h"

#include <gtest/gtest.h>
#include <string>

namespace harzel::testing {
namespace {

const std::string largest = "2147483647";
const std::string tooLargeMessage = "Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor";

struct TooLargeCase {
    const char* name;
    Heirs heirs;
};

const TooLargeCase tooLargeCases[] = {
    {"MothersSiblingTotal", {{"mother", "1"}, {"fullBrothers", largest}, {"fullSisters", "1"}}},
    {"JoinedFemaleResiduaries",
     {{"daughters", "2"},
      {"sonsDaughters", largest},
      {"sonsSonsDaughters", "1"},
      {"sonsSonsSons", "1"}}},
    {"PerHeadDenominator", {{"daughters", largest}, {"fullBrothers", "1"}}},
    {"CommonDenominator", {{"fullSisters", "46349"}, {"maternalSiblings", "46351"}}},
    {"ResiduaryHeads", {{"sons", largest}, {"daughters", "1"}}},
    {"EveryCountAtItsLargest", {}},
};

void PrintTo(const TooLargeCase& c, std::ostream* out) {
    *out << c.name;
}

class TooLarge : public ::testing::TestWithParam<TooLargeCase> {};

TEST_P(TooLarge, StopsWithTheTooLargeMessage) {
    const HeirEntries entries =
        GetParam().heirs.empty() ? entriesAtMost(largest) : entriesOf(GetParam().heirs);
    CalculationState state;
    try {
        calculate(state, entries);
        FAIL() << "divided";
    } catch (const CountsTooLargeError& error) {
        EXPECT_EQ(error.what(), tooLargeMessage);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, TooLarge, ::testing::ValuesIn(tooLargeCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::int64_t sharesTotal(const CalculationState& state) {
    std::int64_t total = 0;
    for (const Slot& slot : slotsOf(state)) {
        total += slot.numerator;
    }
    return total;
}

// An intermediate product of this radd leaves the 32-bit range, yet every
// share fits: the division is given, exactly.
TEST(Limits, ManyDaughtersBesideFourWivesAreDividedExactly) {
    CalculationState state;
    ASSERT_EQ(calculate(state, entriesOf({{"daughters", "1801"}, {"wives", "4"}})),
              Outcome::settled);
    EXPECT_EQ(slotsOf(state),
              (std::vector<Slot>{{"KIZ", 1801, 50428, 172896}, {"ZEVCE", 4, 7204, 172896}}));
    EXPECT_EQ(state.shareDenominator, 57632);
    EXPECT_EQ(sharesTotal(state), state.shareDenominator);
    // The wives keep exactly their eighth.
    EXPECT_EQ(7204 * 8, state.shareDenominator);
}

TEST(Limits, LargestCountsThatFitAreDivided) {
    CalculationState state;
    ASSERT_EQ(calculate(state, entriesOf({{"sons", largest}})), Outcome::settled);
    EXPECT_EQ(state.shareDenominator, 2147483647);
    EXPECT_EQ(state.maleResidueShare, 1);

    ASSERT_EQ(calculate(state, entriesOf({{"fullBrothers", "$7FFFFFFF"}})), Outcome::settled);
    EXPECT_EQ(state.shareDenominator, 2147483647);
    EXPECT_EQ(state.maleResidueShare, 1);
}

// One class at the largest count beside one person of every other class (and
// a wife, no husband): each gives a correct division or the too-large error,
// never a wrong report.
TEST(Limits, OneLargestCountBesideOnePersonOfEveryClass) {
    for (std::size_t large = 0; large < heirClasses.size(); ++large) {
        if (heirClasses[large].mostPersons != anyNumber) {
            continue;
        }
        SCOPED_TRACE(std::string(heirClasses[large].countName));
        HeirEntries entries;
        entries.fill("1");
        entries[static_cast<std::size_t>(heirClassIndex("husband"))] = nobody;
        entries[large] = largest;
        CalculationState state;
        try {
            classifyHeirs(state, entries);
            ASSERT_FALSE(residuaryMissing(state));
            const CalculationState classified = state;
            settleForReport(state);
            EXPECT_EQ(brokenInvariant(classified, state), std::nullopt);
        } catch (const CountsTooLargeError& error) {
            EXPECT_EQ(error.what(), tooLargeMessage);
        }
    }
}

} // namespace
} // namespace harzel::testing
