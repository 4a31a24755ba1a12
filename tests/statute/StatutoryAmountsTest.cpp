// SPDX-License-Identifier: GPL-3.0-or-later
// The Civil Code's division in money: the bequest held to the disposable
// part, the State's part, and every kuruş accounted for.
#include "harzel/StatutoryAmounts.h"

#include "TreeJson.h"

#include <gtest/gtest.h>
#include <ostream>

namespace harzel::statute::test {
namespace {

// Takes each row's tree through the division and then through statutoryAmounts, and compares every
// resulting sum in kuruş with the row. A row holds the inputs first (tree and estate) and the
// expected sums after them. The last check is independent of the row: everything paid out must add
// up to the net estate.
struct AmountCase {
    const char* name;
    const char* tree;
    EstateEntry estate;
    Kurus disposable;
    Kurus bequestPaid;
    // Measured against the disposable part even when consent lets the whole bequest be paid: 80000
    // paid with 50000 disposable still reports 30000.
    Kurus bequestExcess;
    // In the order of the division's heirs, so a spouse comes before the children.
    std::vector<Kurus> heirs;
    Kurus state;
    // What rounding each share down leaves over.
    Kurus remainder;
};

// Test names and failures show the row by its name.
void PrintTo(const AmountCase& row, std::ostream* out) {
    *out << row.name;
}

// The first row in full: 100000 less 10 is 99990, and 3/8 of it is 37496.25, rounded down to
// 37496. The bequest of 50000 is cut by 12504. Of the 62494 left the spouse's 1/4 gives 15623 and
// each child's 3/8 gives 23435, together 62493, so 1 kuruş remains.
const AmountCase cases[] = {
    // Spouse and two children: 3/8 disposable of 99 990 kuruş.
    {"BequestCutToTheDisposablePart",
     R"({"spouse": true, "children": [{"alive": true}, {"alive": true}]})",
     {100000, 0, 10, 50000, false},
     37496,
     37496,
     12504,
     {15623, 23435, 23435},
     0,
     1},
    {"BequestWithinTheDisposablePartPaidWhole",
     R"({"spouse": true, "children": [{"alive": true}, {"alive": true}]})",
     {100000, 0, 0, 20000, false},
     37500,
     20000,
     0,
     {20000, 30000, 30000},
     0,
     0},
    {"ConsentLetsTheBequestStand",
     R"({"children": [{"alive": true}]})",
     {100000, 0, 0, 80000, true},
     50000,
     80000,
     30000,
     {20000},
     0,
     0},
    {"NoReservedHeirEverythingMayBeBequeathed",
     R"({"siblings": [{"alive": true}]})",
     {100000, 0, 0, 100000, false},
     100000,
     100000,
     0,
     {0},
     0,
     0},
    {"StateTakesTheRest", R"({})", {100000, 5000, 0, 10000, false}, 95000, 10000, 0, {}, 85000, 0},
    {"DebtsAboveTheEstateLeaveNothing",
     R"({"children": [{"alive": true}]})",
     {100000, 60000, 60000, 0, false},
     0,
     0,
     0,
     {0},
     0,
     0},
};

class StatutoryAmountsTest : public testing::TestWithParam<AmountCase> {};

TEST_P(StatutoryAmountsTest, SettlesInKurus) {
    const AmountCase& c = GetParam();
    const Refusable<StatutoryDivision> division = divisionOf(c.tree);
    ASSERT_TRUE(division);
    const StatutoryAmounts amounts = statutoryAmounts(*division, c.estate);
    EXPECT_EQ(amounts.disposable, c.disposable);
    EXPECT_EQ(amounts.bequestPaid, c.bequestPaid);
    EXPECT_EQ(amounts.bequestExcess, c.bequestExcess);
    EXPECT_EQ(amounts.heirs, c.heirs);
    EXPECT_EQ(amounts.state, c.state);
    EXPECT_EQ(amounts.remainder, c.remainder);
    // The excess is left out: it is not a payment, and when a bequest is cut that money is already
    // in the heirs' sums.
    Kurus total = amounts.bequestPaid + amounts.state + amounts.remainder;
    for (const Kurus heir : amounts.heirs) {
        total += heir;
    }
    EXPECT_EQ(total, amounts.net);
}

INSTANTIATE_TEST_SUITE_P(Estates, StatutoryAmountsTest, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace harzel::statute::test
