// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers written forward into room made beforehand: on both sides of the
// one- and two-digit shortcuts, at every change in the count of digits, and
// at the ends of 64 bits; the room keeps only what was written.
#include "harzel/TextCursor.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace harzel {
namespace {

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();

// What put writes after "x" in room of `room` bytes.
template <typename Put> std::string written(std::size_t room, Put&& put) {
    std::string out = "x";
    writeWithRoom(out, room, [&](TextCursor cursor) {
        put(cursor);
        return cursor;
    });
    return out;
}

struct NumberRow {
    const char* name;
    std::int64_t value;
    const char* decimal;
    const char* hundredths;
};

const NumberRow numberRows[] = {
    {"zero", 0, "0", "0.00"},
    {"one", 1, "1", "0.01"},
    {"nine", 9, "9", "0.09"},
    {"ten", 10, "10", "0.10"},
    {"ninetyNine", 99, "99", "0.99"},
    {"hundred", 100, "100", "1.00"},
    {"thousandMinusOne", 999, "999", "9.99"},
    {"thousand", 1000, "1000", "10.00"},
    {"tenThousandMinusOne", 9999, "9999", "99.99"},
    {"tenThousand", 10000, "10000", "100.00"},
    {"oddCountOfDigits", 12345, "12345", "123.45"},
    {"evenCountOfDigits", 907010, "907010", "9070.10"},
    {"eightDigits", 12345678, "12345678", "123456.78"},
    {"tenToTheEighthMinusOne", 99999999, "99999999", "999999.99"},
    {"tenToTheEighth", 100000000, "100000000", "1000000.00"},
    {"zerosInsideTheLastEight", 1000000007, "1000000007", "10000000.07"},
    {"tenToTheSixteenthMinusOne", 9999999999999999, "9999999999999999", "99999999999999.99"},
    {"tenToTheSixteenth", 10000000000000000, "10000000000000000", "100000000000000.00"},
    {"tenToTheEighteenMinusOne", 999999999999999999, "999999999999999999", "9999999999999999.99"},
    {"tenToTheEighteen", 1000000000000000000, "1000000000000000000", "10000000000000000.00"},
    {"largest", largest, "9223372036854775807", "92233720368547758.07"},
    {"minusOne", -1, "-1", "-0.01"},
    {"minusTen", -10, "-10", "-0.10"},
    {"minusHundredAndOne", -101, "-101", "-1.01"},
    {"smallest", smallest, "-9223372036854775808", "-92233720368547758.08"},
};

TEST(TextCursor, writesWholeNumbersAndHundredthsInTheirRoom) {
    for (const NumberRow& row : numberRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(written(decimalRoom, [&](TextCursor& out) { out.putDecimal(row.value); }),
                  std::string("x") + row.decimal);
        EXPECT_EQ(written(hundredthsRoom, [&](TextCursor& out) { out.putHundredths(row.value); }),
                  std::string("x") + row.hundredths);
    }
}

// Every count of digits, with digits of every kind in every place: as the
// standard library writes them.
TEST(TextCursor, writesWholeNumbersOfEveryLengthAsTheStandardLibrary) {
    std::uint64_t seed = 0x9E3779B97F4A7C15;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005 + 1442695040888963407;
        const auto value = static_cast<std::int64_t>(seed) >> (seed % 64);
        SCOPED_TRACE(value);
        std::string expected = "x";
        expected += std::to_string(value);
        ASSERT_EQ(written(decimalRoom, [&](TextCursor& out) { out.putDecimal(value); }), expected);
    }
}

// Every size around the ways a text is copied: each byte where it belongs and
// none written past the text.
TEST(CopyText, copiesEveryByteAndNothingPastThem) {
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    for (std::size_t size = 0; size <= 40; ++size) {
        SCOPED_TRACE(size);
        std::string target(48, '#');
        copyText(target.data(), source.data() + 1, size);
        EXPECT_EQ(target, source.substr(1, size) + std::string(48 - size, '#'));
    }
}

// The same for amounts in hundredths: the whole part as the standard library
// writes it, a point and two decimals.
TEST(TextCursor, writesHundredthsOfEveryLengthAsTheStandardLibrary) {
    std::uint64_t seed = 0xC2B2AE3D27D4EB4F;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005 + 1442695040888963407;
        const auto value = static_cast<std::int64_t>(seed) >> (seed % 64);
        SCOPED_TRACE(value);
        const auto magnitude =
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        const std::string decimals = std::to_string(magnitude % 100);
        std::string expected = value < 0 ? "x-" : "x";
        expected += std::to_string(magnitude / 100);
        expected += decimals.size() == 1 ? ".0" : ".";
        expected += decimals;
        ASSERT_EQ(written(hundredthsRoom, [&](TextCursor& out) { out.putHundredths(value); }),
                  expected);
    }
}

TEST(TextCursor, keepsOnlyWhatWasWrittenOfTheRoom) {
    EXPECT_EQ(written(100,
                      [](TextCursor& out) {
                          out.put("a/");
                          out.putDecimal(7);
                          out.put('|');
                          out.putHundredths(5);
                      }),
              "xa/7|0.05");
    EXPECT_EQ(written(10, [](TextCursor&) {}), "x");
}

struct OverrunRow {
    const char* name;
    std::size_t room;
    void (*write)(TextCursor& out);
    const char* message;
};

// Each write one past what is left of its room. A number is checked for the
// most it can take, so a room counted short for it fails even for one digit.
const OverrunRow overrunRows[] = {
    {"byte", 3,
     [](TextCursor& out) {
         out.put("abc");
         out.put('d');
     },
     "a write of 1 byte passes the room made for it, which has 0 left"},
    {"text", 4, [](TextCursor& out) { out.put("abcde"); },
     "a write of 5 bytes passes the room made for it, which has 4 left"},
    {"wholeNumber", decimalRoom - 1, [](TextCursor& out) { out.putDecimal(7); },
     "a write of 20 bytes passes the room made for it, which has 19 left"},
    {"hundredths", hundredthsRoom + 1,
     [](TextCursor& out) {
         out.put("ab");
         out.putHundredths(5);
     },
     "a write of 21 bytes passes the room made for it, which has 20 left"},
    {"bytesCounted", 4, [](TextCursor& out) { out.advance(5); },
     "a write of 5 bytes passes the room made for it, which has 4 left"},
    {"writersOwnRoom", 4, [](TextCursor& out) { static_cast<void>(out.room(5)); },
     "a write of 5 bytes passes the room made for it, which has 4 left"},
};

// In the builds that look for faults, a room counted short aborts at the
// first write past it, before anything is written there, saying so.
TEST(TextCursorDeathTest, abortsAtTheFirstWritePastItsRoom) {
    if (!textRoomChecked) {
        GTEST_SKIP() << "this build does not check a cursor's room (only Debug, the sanitizers "
                        "and the fuzzers do)";
    }
    for (const OverrunRow& row : overrunRows) {
        SCOPED_TRACE(row.name);
        EXPECT_DEATH(written(row.room, row.write), row.message);
    }
}

} // namespace
} // namespace harzel
