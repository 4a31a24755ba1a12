// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Conversion.h"

#include "harzel/Errors.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace harzel {
namespace {

// Checks readEntry, which turns the text of an entry into a 32-bit whole number, through one table
// of accepted texts with their values and one of refused texts with the wording of the error. Each
// row runs as its own test, so one bad row does not hide the others.
struct AcceptedEntry {
    const char* name;
    std::string text;
    std::int32_t value;
};

// Hexadecimal digits fill the 32 bits directly, so $FFFFFFFF is -1 and $80000000 is the smallest
// integer. That value is written as -2147483647 - 1 because 2147483648 does not fit an int
// literal. Leading zeros do not count towards the eight hexadecimal digits.
const AcceptedEntry acceptedEntries[] = {
    {"Zero", "0", 0},
    {"Seven", "7", 7},
    {"LeadingBlanks", "   7", 7},
    {"PlusSign", "+7", 7},
    {"LeadingZeros", "007", 7},
    {"Hexadecimal", "$7", 7},
    {"HexadecimalLowerCase", "$ff", 255},
    {"HexadecimalAfterBlanks", "  $1A", 26},
    {"HexadecimalLeadingZerosAreNotSignificant", "$000000001", 1},
    {"LargestHexadecimalIsMinusOne", "$FFFFFFFF", -1},
    {"HexadecimalLargestPositive", "$7FFFFFFF", 2147483647},
    {"HexadecimalSmallest", "$80000000", -2147483647 - 1},
    {"Largest", "2147483647", 2147483647},
    {"SmallestAccepted", "-2147483647", -2147483647},
    {"Negative", "-3", -3},
    {"MinusZero", "-0", 0},
};

void PrintTo(const AcceptedEntry& c, std::ostream* out) {
    *out << c.name;
}

class AcceptedEntries : public ::testing::TestWithParam<AcceptedEntry> {};

TEST_P(AcceptedEntries, GiveTheirValue) {
    EXPECT_EQ(readEntry(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Conversion, AcceptedEntries, ::testing::ValuesIn(acceptedEntries),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedEntry {
    const char* name;
    std::string text;
    // Rows with two items take this default and expect the text unchanged. It must stay declared
    // after text, because members are initialised in order.
    std::string shown = text; // as the message quotes it
};

// Blanks are allowed in front but not behind, and a tab is not a blank; the message shows it
// escaped as \x09 before the 7. Decimal -2147483648 is refused although hexadecimal can reach that
// value.
const RefusedEntry refusedEntries[] = {
    {"Empty", ""},
    {"BlanksOnly", "   "},
    {"TrailingBlank", "7 "},
    {"TrailingLetter", "7a"},
    {"Letters", "abc"},
    {"MinusAlone", "-"},
    {"PlusAlone", "+"},
    {"SignBeforeHexadecimal", "+$7"},
    {"MinusBeforeHexadecimal", "-$7"},
    {"DollarAlone", "$"},
    {"NineSignificantHexDigits", "$100000000"},
    {"BadHexDigit", "$7G"},
    {"SmallestInteger", "-2147483648"},
    {"OneAboveLargest", "2147483648"},
    {"ManyDigits", "99999999999999999999999"},
    {"BlankBetweenSignAndDigits", "- 7"},
    {"TwoSigns", "+-7"},
    {"Tab", "\t7", "\\x097"},
    {"DecimalPoint", "7.0"},
    {"ThousandsSeparator", "1.000"},
    {"CStyleHexadecimal", "0x1F"},
    {"NonAsciiDigit", "٣"},
};

void PrintTo(const RefusedEntry& c, std::ostream* out) {
    *out << c.name;
}

class RefusedEntries : public ::testing::TestWithParam<RefusedEntry> {};

TEST_P(RefusedEntries, NameTheWholeText) {
    const std::string& text = GetParam().text;
    try {
        readEntry(text);
        // FAIL does not throw a ConversionError, so the handler below cannot mistake an accepted
        // text for a refusal.
        FAIL() << "accepted '" << text << "'";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + GetParam().shown + "' bir tam sayı değil");
    }
}

INSTANTIATE_TEST_SUITE_P(Conversion, RefusedEntries, ::testing::ValuesIn(refusedEntries),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace harzel
