// Reading an estate, and the figures written with two decimals, at their
// limits.
#include "Decimal.h"
#include "InputError.h"
#include "Money.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace harzel::cli {
namespace {

// Checks that amounts are read to exact kurus and that figures are written with two decimals, by
// walking three tables of rows. Each test loops over its own table and puts the row's name in a
// trace, so a failure tells which row broke. An estate row expects either a value or a refusal,
// and whether its message is empty decides which of the two is checked.
struct EstateRow {
    const char* name;
    const char* text;
    Kurus kurus;         // when message is empty
    const char* message; // the refusal, without the closing period
};

const EstateRow estateRows[] = {
    {"zero", "0", 0, ""},
    {"wholeLira", "1250000", 125000000, ""},
    {"twoDecimals", "1250000.50", 125000050, ""},
    {"oneDecimalIsTenKurus", "0.5", 50, ""},
    {"leadingZerosDoNotCount", "000999999999999999.99", largestEstate, ""},
    {"largest", "999999999999999.99", largestEstate, ""},
    {"sixteenDigits", "1000000000000000", 0,
     "The estate '1000000000000000' is too large; the largest is 999999999999999.99"},
    {"negative", "-0.01", 0, "The estate cannot be negative: '-0.01'"},
    {"empty", "", 0, "'' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"onlyMinus", "-", 0, "'-' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"threeDecimals", "1.005", 0,
     "'1.005' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"pointWithoutDecimals", "1.", 0,
     "'1.' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"pointWithoutLira", ".5", 0,
     "'.5' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"plusSign", "+1", 0,
     "'+1' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"trailingBlank", "1 ", 0,
     "'1 ' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"exponent", "1e5", 0,
     "'1e5' is not a valid amount; write the estate like 1250000 or 1250000.50"},
};

TEST(ReadEstate, readsExactKurusOrRefuses) {
    for (const EstateRow& row : estateRows) {
        SCOPED_TRACE(row.name);
        if (*row.message == '\0') {
            EXPECT_EQ(readEstate(row.text), row.kurus);
            continue;
        }
        try {
            readEstate(row.text);
            // Reached only when readEstate returns, so a bad text that is accepted fails the test
            // instead of passing unseen.
            ADD_FAILURE() << "accepted";
        } catch (const InputError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

struct PercentRow {
    const char* name;
    std::int32_t share;
    std::int32_t denominator;
    std::int64_t hundredths;
};

// A whole is 10000 hundredths of a percent, so 2 of 3 gives 6666.67 and rounds to 6667, while 1 of
// 20000 gives exactly 0.5 and rounds to 1. In the row at the limit, share times 10000 does not fit
// in 32 bits.
const PercentRow percentRows[] = {
    {"third", 1, 3, 3333},
    {"twoThirdsRoundsUp", 2, 3, 6667},
    {"eighth", 1, 8, 1250},
    {"exactHalfHundredthRoundsUp", 1, 20000, 1},
    {"justBelowHalfHundredth", 1, 20001, 0},
    {"wholeAtTheLimit", std::numeric_limits<std::int32_t>::max(),
     std::numeric_limits<std::int32_t>::max(), 10000},
    {"negativeRoundsAwayFromZero", -1, 20000, -1},
};

TEST(PercentHundredths, roundsHalfAwayFromZero) {
    for (const PercentRow& row : percentRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(percentHundredths(row.share, row.denominator), row.hundredths);
    }
}

struct HundredthsRow {
    const char* name;
    std::int64_t value;
    const char* text;
};

// The value -5 has a whole part of zero, so its sign cannot come from dividing by 100 and must be
// written apart. The smallest 64-bit value has no positive counterpart in its type, so negating it
// would overflow.
const HundredthsRow hundredthsRows[] = {
    {"zero", 0, "0.00"},
    {"oneKurus", 1, "0.01"},
    {"tenKurus", 10, "0.10"},
    {"negative", -5, "-0.05"},
    {"largestEstate", largestEstate, "999999999999999.99"},
    {"smallest64Bit", std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
};

TEST(AppendHundredths, writesTwoDecimals) {
    for (const HundredthsRow& row : hundredthsRows) {
        SCOPED_TRACE(row.name);
        // Text already in the string shows that the figure is added after it and does not replace
        // it.
        std::string out = "x";
        appendHundredths(out, row.value);
        EXPECT_EQ(out, std::string("x") + row.text);
    }
}

} // namespace
} // namespace harzel::cli
