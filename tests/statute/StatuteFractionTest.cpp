// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/StatuteFraction.h"

#include <gtest/gtest.h>
#include <limits>

namespace harzel::statute {
namespace {

// Checks that exact fractions come out in lowest terms with the minus sign on the numerator, and
// that a result which stops fitting is reported by fits() and never recovers.
TEST(StatuteFraction, ReducesAndWrites) {
    EXPECT_EQ(Fraction(6, 16).text(), "3/8");
    EXPECT_EQ(Fraction(4, 4).text(), "1");
    EXPECT_EQ(Fraction(0, 7).text(), "0");
    EXPECT_EQ(Fraction(3, -4), Fraction(-3, 4));
    EXPECT_EQ((Fraction(1, 4) + Fraction(3, 8)).text(), "5/8");
    EXPECT_EQ((Fraction(1, 4) - Fraction(3, 8)).text(), "-1/8");
    EXPECT_EQ((Fraction(3, 4) * Fraction(2, 3)).text(), "1/2");
    EXPECT_EQ((Fraction(3, 4) / Fraction::whole(3)).text(), "1/4");
    EXPECT_TRUE(Fraction(1, 3) < Fraction(1, 2));
}

// A figure past 64 bits is never wrapped: it stays "too large" through
// every later step.
TEST(StatuteFraction, RefusesWhatDoesNotFit) {
    constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const Fraction tiny(1, big);
    // The product is 1 over 3 times big; nothing cancels, so the denominator leaves 64 bits.
    const Fraction product = tiny * Fraction(1, 3);
    EXPECT_FALSE(product.fits());
    EXPECT_FALSE((product + Fraction(1, 2)).fits());
    EXPECT_FALSE((Fraction::whole(big) + Fraction::whole(1)).fits());
    // Fraction() is zero, so dividing by it also gives a value that does not fit.
    EXPECT_FALSE((Fraction(1, 2) / Fraction()).fits());
    // big cancels against big, leaving exactly 1.
    EXPECT_TRUE((tiny * Fraction::whole(big)).fits());
    EXPECT_EQ((tiny * Fraction::whole(big)).text(), "1");
}

} // namespace
} // namespace harzel::statute
