#include "harzel/Settlement.h"

#include "HeirFixtures.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace harzel::testing {
namespace {

struct GcdCase {
    std::int32_t a, b, expected;
};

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

// The settled figures of one worked example.
struct SettlementCase {
    const char* name;
    std::vector<Slot> slots;
    Residuary residuary;
    std::int32_t wives;
    std::vector<std::int32_t> numerators;
    std::int32_t denominator;
    std::int32_t fixedTotal;
    bool awl;
    std::int32_t denominatorBeforeAwl;
    bool radd;
    std::int32_t maleResidueShare;
    std::int32_t femaleResidueShare;
};

const Residuary noResiduary{};
const Residuary father{"BABA", 1, "", 0};

const SettlementCase settlementCases[] = {
    {"Awl",
     {{"ZEVC", 1, 1, 2}, {"KIZ KARDES", 1, 1, 2}, {"ANA", 1, 1, 3}},
     noResiduary,
     0,
     {3, 3, 2},
     8,
     8,
     true,
     6,
     false,
     0,
     0},
    {"AwlLeavesResiduaryFatherNothing",
     {{"KIZ", 2, 2, 3}, {"ZEVCE", 1, 1, 8}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}},
     father,
     1,
     {16, 3, 4, 4},
     27,
     27,
     true,
     24,
     false,
     0,
     0},
    {"ExactFit",
     {{"KIZ", 2, 2, 3}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}},
     father,
     0,
     {4, 1, 1},
     6,
     6,
     false,
     0,
     false,
     0,
     0},
    {"ResidueRescaled",
     {{"ZEVCE", 1, 1, 8}},
     {"OGLU", 3, "", 0},
     1,
     {3},
     24,
     1,
     false,
     0,
     false,
     7,
     0},
    {"ResidueDividesEvenly",
     {{"ZEVCE", 1, 1, 8}},
     {"OGLU", 7, "", 0},
     1,
     {1},
     8,
     1,
     false,
     0,
     false,
     1,
     0},
    {"MaleAndFemaleResiduaries",
     {{"ZEVC", 1, 1, 4}},
     {"OGLU", 1, "KIZI", 2},
     0,
     {4},
     16,
     1,
     false,
     0,
     false,
     6,
     3},
    {"NoSharerAtAll", {}, {"OGLU", 2, "KIZI", 1}, 0, {}, 5, 0, false, 0, false, 2, 1},
    {"FemaleResiduariesOnly",
     {{"KIZ", 3, 2, 3}},
     {"", 0, "KIZKARDES", 2},
     0,
     {12},
     18,
     6,
     false,
     0,
     false,
     6,
     3},
    {"Radd",
     {{"KIZ", 2, 2, 3}, {"ANA", 1, 1, 6}},
     noResiduary,
     0,
     {4, 1},
     5,
     5,
     false,
     0,
     true,
     0,
     0},
    {"RaddBesideSpouse",
     {{"KIZ", 1, 1, 2}, {"ZEVC", 1, 1, 4}},
     noResiduary,
     0,
     {3, 1},
     4,
     3,
     false,
     0,
     true,
     0,
     0},
    {"RaddWithFourSlots",
     {{"ZEVCE", 3, 1, 4},
      {"ANADAN KARDES", 5, 1, 3},
      {"ANANIN ANASI", 1, 1, 12},
      {"BABANIN ANASI", 1, 1, 12}},
     noResiduary,
     3,
     {30, 60, 15, 15},
     120,
     45,
     false,
     0,
     true,
     0,
     0},
    {"RaddWithOneSlot", {{"KIZ", 1, 1, 2}}, noResiduary, 0, {1}, 1, 1, false, 0, true, 0, 0},
    {"SpouseMotherFatherHusband",
     {{"ZEVC", 1, 1, 2}, {"ANA", 1, 1, 3}},
     father,
     0,
     {3, 1},
     6,
     4,
     false,
     0,
     false,
     2,
     0},
    {"SpouseMotherFatherTwoWives",
     {{"ZEVCE", 2, 1, 4}, {"ANA", 1, 1, 3}},
     father,
     2,
     {2, 2},
     8,
     2,
     false,
     0,
     false,
     4,
     0},
    // Beside two or more siblings the mother's sixth is of the whole estate.
    {"MotherWithASixthIsSettledGenerally",
     {{"ZEVCE", 1, 1, 4}, {"ANA", 1, 1, 6}},
     father,
     1,
     {3, 2},
     12,
     5,
     false,
     0,
     false,
     7,
     0},
    {"ChosenDistantResiduary",
     {{"ZEVC", 1, 1, 2}},
     {"AMCA", 2, "", 0},
     0,
     {2},
     4,
     1,
     false,
     0,
     false,
     1,
     0},
};

void PrintTo(const SettlementCase& c, std::ostream* out) {
    *out << c.name;
}

class Settlement : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(Settlement, GivesTheWorkedFigures) {
    const SettlementCase& c = GetParam();
    CalculationState state = classifiedState(c.slots, c.residuary, c.wives);

    settleEstate(state);

    std::vector<std::int32_t> numerators;
    for (const Slot& slot : slotsOf(state)) {
        numerators.push_back(slot.numerator);
    }
    EXPECT_EQ(numerators, c.numerators);
    EXPECT_EQ(state.settledDenominator, c.denominator);
    EXPECT_EQ(state.settledFixedTotal, c.fixedTotal);
    EXPECT_EQ(state.awlApplied, c.awl);
    EXPECT_EQ(state.denominatorBeforeAwl, c.denominatorBeforeAwl);
    EXPECT_EQ(state.raddApplied, c.radd);
    EXPECT_EQ(state.maleResidueShare, c.maleResidueShare);
    EXPECT_EQ(state.femaleResidueShare, c.femaleResidueShare);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Settlement, ::testing::ValuesIn(settlementCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Settlement, SpouseMotherFatherCaseKeepsTheRulesDenominators) {
    CalculationState state = classifiedState({{"ZEVC", 1, 1, 2}, {"ANA", 1, 1, 3}}, father);
    settleEstate(state);
    EXPECT_EQ(slotsOf(state), (std::vector<Slot>{{"ZEVC", 1, 3, 2}, {"ANA", 1, 1, 3}}));
    EXPECT_EQ(state.nextSlot, 3);
}

TEST(Settlement, GeneralSettlementLeavesTheNumberOfFilledSlots) {
    CalculationState state =
        classifiedState({{"KIZ", 2, 2, 3}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}}, father);
    settleEstate(state);
    EXPECT_EQ(state.nextSlot, 3);
    EXPECT_EQ(slotsOf(state),
              (std::vector<Slot>{{"KIZ", 2, 4, 6}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}}));
}

TEST(Settlement, ResidueFiguresAreKept) {
    CalculationState state = classifiedState({{"ZEVCE", 1, 1, 8}}, {"OGLU", 3, "", 0}, 1);
    settleEstate(state);
    EXPECT_EQ(state.residue, 21);
    EXPECT_EQ(state.residuaryHeads, 3);
}

} // namespace
} // namespace harzel::testing
