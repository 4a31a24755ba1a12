// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers in decimal digits, on both sides of the one- and two-digit
// shortcuts and at the ends of 64 bits.
#include "harzel/DecimalText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace harzel {
namespace {

struct DecimalRow {
    const char* name;
    std::int64_t value;
    const char* text;
};

const DecimalRow decimalRows[] = {
    {"zero", 0, "0"},
    {"nine", 9, "9"},
    {"ten", 10, "10"},
    {"ninetyNine", 99, "99"},
    {"hundred", 100, "100"},
    {"oddCountOfDigits", 12345, "12345"},
    {"evenCountOfDigits", 907010, "907010"},
    {"minusHundredAndOne", -101, "-101"},
    {"minusOne", -1, "-1"},
    {"minusTen", -10, "-10"},
    {"largest", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    {"smallest", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
};

TEST(AppendDecimal, writesTheDigitsAfterTheText) {
    for (const DecimalRow& row : decimalRows) {
        SCOPED_TRACE(row.name);
        std::string out = "x";
        appendDecimal(out, row.value);
        EXPECT_EQ(out, std::string("x") + row.text);
    }
}

} // namespace
} // namespace harzel
