// SPDX-License-Identifier: GPL-3.0-or-later
// Figures written with two decimals, at their limits.
#include "harzel/Hundredths.h"

#include "harzel/Amounts.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace harzel {
namespace {

// One quotient to round: a share of a denominator, and the result in hundredths of a percent. The
// whole is 10000, so 1/3 is 3333, read as 33.33 percent.
struct PercentRow {
    const char* name;
    std::int64_t share;
    std::int64_t denominator;
    std::int64_t hundredths;
};

// The rows sit on both sides of the rounding edge. 1/20000 is exactly half a hundredth and becomes
// 1, 1/20001 is a little less and becomes 0, and -1/20000 becomes -1, away from zero.
const PercentRow percentRows[] = {
    {"third", 1, 3, 3333},
    {"twoThirdsRoundsUp", 2, 3, 6667},
    {"eighth", 1, 8, 1250},
    {"exactHalfHundredthRoundsUp", 1, 20000, 1},
    {"justBelowHalfHundredth", 1, 20001, 0},
    {"wholeAtTheLimit", std::numeric_limits<std::int32_t>::max(),
     std::numeric_limits<std::int32_t>::max(), 10000},
    {"negativeRoundsAwayFromZero", -1, 20000, -1},
    // Shares and denominators below 2^40 are divided in 64 bits, others in 128.
    {"wholeBelowTheNarrowLimit", (std::int64_t{1} << 40) - 1, (std::int64_t{1} << 40) - 1, 10000},
    {"thirdPastTheNarrowLimit", std::int64_t{1} << 40, std::int64_t{3} << 40, 3333},
    {"negativeDenominator", 1, -8, -1250},
    {"thirdOf64Bits", std::numeric_limits<std::int64_t>::max() / 3,
     std::numeric_limits<std::int64_t>::max(), 3333},
};

TEST(PercentHundredths, roundsHalfAwayFromZero) {
    for (const PercentRow& row : percentRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(percentHundredths(row.share, row.denominator), row.hundredths);
    }
}

// An amount in hundredths and its exact text, with the sign in front and a zero before the point
// when there is no whole part.
struct HundredthsRow {
    const char* name;
    std::int64_t value;
    const char* text;
};

// The smallest 64-bit value has no positive counterpart in 64 bits, so its row shows that the
// digits come out right without a plain negation.
const HundredthsRow hundredthsRows[] = {
    {"zero", 0, "0.00"},
    {"oneKurus", 1, "0.01"},
    {"tenKurus", 10, "0.10"},
    {"negative", -5, "-0.05"},
    {"oneLira", 100, "1.00"},
    {"twoWholeDigits", 9999, "99.99"},
    {"oddCountOfWholeDigits", 12345678901, "123456789.01"},
    {"negativeWithWholeDigits", -123456, "-1234.56"},
    {"largestAmount", largestAmount, "999999999999999.99"},
    {"smallest64Bit", std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
};

TEST(AppendHundredths, writesTwoDecimals) {
    for (const HundredthsRow& row : hundredthsRows) {
        SCOPED_TRACE(row.name);
        // The string starts with a letter, so a function that overwrote its target instead of
        // appending to it would fail.
        std::string out = "x";
        appendHundredths(out, row.value);
        EXPECT_EQ(out, std::string("x") + row.text);
    }
}

} // namespace
} // namespace harzel
