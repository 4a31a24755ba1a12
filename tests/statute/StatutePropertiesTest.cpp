// SPDX-License-Identifier: GPL-3.0-or-later
// What every division keeps, over random family trees: the shares and the
// State's part add up to exactly 1, each reserved share lies between 0 and
// the share, and the disposable part between 0 and 1.
#include "TreeJson.h"
#include "TreeMaker.h"

#include <gtest/gtest.h>

namespace harzel::statute::test {
namespace {

TEST(StatutoryDivisionProperties, SharesAddUpAndReservesStayInside) {
    TreeMaker maker(20240301, false);
    int byParentela[4] = {0, 0, 0, 0};
    for (int round = 0; round < 3000; ++round) {
        const std::string json = maker.tree().dump();
        SCOPED_TRACE(json);
        const Refusable<StatutoryDivision> division = divisionOf(json);
        ASSERT_TRUE(division) << division.refusal().message;
        ++byParentela[division->parentela];
        Fraction total = division->state;
        Fraction reserved;
        for (const StatutoryHeir& heir : division->heirs) {
            EXPECT_TRUE(Fraction() < heir.share) << heir.key;
            EXPECT_TRUE(Fraction() <= heir.reserved && heir.reserved <= heir.share) << heir.key;
            total += heir.share;
            reserved += heir.reserved;
        }
        EXPECT_EQ(total, Fraction::whole(1));
        EXPECT_EQ(division->disposable, Fraction::whole(1) - reserved);
        EXPECT_TRUE(Fraction() <= division->disposable &&
                    division->disposable <= Fraction::whole(1));
        EXPECT_EQ(division->state == Fraction::whole(1), division->heirs.empty());
    }
    // The trees reach every parentela and the State, so that each rule was tried.
    for (const int count : byParentela) {
        EXPECT_GT(count, 20);
    }
}

} // namespace
} // namespace harzel::statute::test
