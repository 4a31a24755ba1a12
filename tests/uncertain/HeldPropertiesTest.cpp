// SPDX-License-Identifier: GPL-3.0-or-later
// Over random households with an heir not yet known: every outcome adds up
// to the whole, what is paid now and what is kept back are the whole, and no
// heir is paid now more than any outcome gives him (for the unborn and the
// missing) or more than the division he is paid by; a hermaphrodite is now
// and then a brother's child, whose female state goes to the kindred.
#include "harzel/HeldDivision.h"

#include <gtest/gtest.h>
#include <random>

namespace harzel {
namespace {

// A count's text, built where g++ 12 does not misread a literal's copy as
// an overlap.
std::string countText(int count) {
    return std::string(1, static_cast<char>('0' + count));
}

UncertainCase randomCase(std::mt19937& random) {
    UncertainCase c;
    std::uniform_int_distribution<int> coin(0, 2);
    for (std::size_t i = 0; i < heirClassCount; ++i) {
        const int most = heirClasses[i].mostPersons == 1 ? 1 : 2;
        c.entries[i] = countText(std::min(coin(random), most));
    }
    // A husband beside wives is refused; keep one of the two.
    if (c.entries[static_cast<std::size_t>(heirClassIndex("husband"))] != "0") {
        c.entries[static_cast<std::size_t>(heirClassIndex("wives"))] = countText(0);
    }
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> place(0, 5);
    c.heir.kind = static_cast<UncertainKind>(kind(random));
    c.heir.place = static_cast<UncertainPlace>(place(random));
    c.heir.view = coin(random) == 0 ? HermaphroditeView::companions : HermaphroditeView::abuHanifa;
    if (c.heir.kind == UncertainKind::hermaphrodite && coin(random) == 0) {
        // A brother's child, beside the kindred's daughter's son now and then.
        c.heir.place = coin(random) == 0 ? UncertainPlace::paternalBrothersChild
                                         : UncertainPlace::fullBrothersChild;
        if (coin(random) == 0) {
            c.kin.push_back({"daughter.son", "1"});
        }
    }
    if (c.heir.kind == UncertainKind::missing) {
        std::uniform_int_distribution<int> heirClass(0, heirClassCount - 1);
        c.heir.missingClass = heirClass(random);
        if (c.entries[static_cast<std::size_t>(c.heir.missingClass)] == "0") {
            c.entries[static_cast<std::size_t>(c.heir.missingClass)] = countText(1);
            if (c.heir.missingClass == heirClassIndex("wives")) {
                c.entries[static_cast<std::size_t>(heirClassIndex("husband"))] = countText(0);
            }
            if (c.heir.missingClass == heirClassIndex("husband")) {
                c.entries[static_cast<std::size_t>(heirClassIndex("wives"))] = countText(0);
            }
        }
    }
    return c;
}

TEST(HeldProperties, OutcomesAndWhatIsPaidNowAddUpToTheWhole) {
    std::mt19937 random(20270104);
    int divided = 0;
    for (int n = 0; n < 3000; ++n) {
        const UncertainCase c = randomCase(random);
        const HeldResult result = divideWithUncertainHeir(c);
        ASSERT_TRUE(result.division) << n << ": " << result.refusal.message;
        const HeldDivision& held = *result.division;
        SCOPED_TRACE(n);
        for (std::size_t o = 0; o < held.outcomes.size(); ++o) {
            if (held.outcomes[o].division.toTreasury()) {
                continue;
            }
            std::int64_t whole = 0;
            for (const HeldShare& share : held.shares) {
                whole += share.byOutcome[o] * share.count;
            }
            EXPECT_EQ(whole, held.denominator) << "outcome " << o;
        }
        std::int64_t paid = held.reserve;
        for (const HeldShare& share : held.shares) {
            paid += share.now * share.count;
            if (held.paidBy) {
                EXPECT_EQ(share.now, share.byOutcome[*held.paidBy]);
            } else if (c.heir.kind != UncertainKind::hermaphrodite) {
                for (const std::int64_t inOutcome : share.byOutcome) {
                    EXPECT_LE(share.now, inOutcome);
                }
            }
        }
        EXPECT_GE(held.reserve, 0);
        if (!held.outcomes.front().division.toTreasury() ||
            !held.outcomes.back().division.toTreasury()) {
            EXPECT_EQ(paid, held.denominator);
        }
        ++divided;
    }
    EXPECT_EQ(divided, 3000);
}

} // namespace
} // namespace harzel
