// SPDX-License-Identifier: GPL-3.0-or-later
// How a typed value is quoted back in a message: shown as written where that
// is harmless, escaped where a terminal would obey it or could not show it,
// and cut when long.
#include "harzel/EchoedValue.h"

#include <gtest/gtest.h>
#include <string>

namespace harzel {
namespace {

// Both texts are std::string, not const char*, so that a value can contain a NUL byte.
struct EchoCase {
    const char* name;
    std::string value;
    std::string shown;
};

// Repeats a piece of several bytes, such as "ğ", which the count-and-char constructor of
// std::string cannot do.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The limit is 64 characters as shown, and an escaped byte counts as four. Sixty sevens and an
// escape make 64 and stay whole. With 61 sevens it would be 65, so the escape is dropped entirely
// and "…" follows the sevens. With 60 sevens, an escape and one more seven, the escape also goes,
// because no room remains for "…". Literals such as "\x9b" "2J" are split because a hex escape
// would swallow the hex digits after it.
const EchoCase echoCases[] = {
    {"PlainText", "12,50", "12,50"},
    {"TurkishLetters", "Oğlu çiçek", "Oğlu çiçek"},
    {"Empty", "", ""},
    {"Escape", "\x1b[31mred", "\\x1b[31mred"},
    {"NulDoesNotEndTheValue", std::string("1\0002", 3), "1\\x002"},
    {"TabAndNewline", "a\tb\n", "a\\x09b\\x0a"},
    {"Delete", "\x7f", "\\x7f"},
    {"C1ControlEachByte",
     "\xc2\x9b"
     "2J",
     "\\xc2\\x9b2J"},
    {"LoneByte",
     "a\xff"
     "b",
     "a\\xffb"},
    {"StrayContinuationByte", "\x80", "\\x80"},
    {"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
    {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"PastTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"SequenceCutShort", "a\xe2\x82", "a\\xe2\\x82"},
    {"RightToLeftOverride", "1\u202e2", "1\\xe2\\x80\\xae2"},
    {"RightToLeftMark", "\u200f", "\\xe2\\x80\\x8f"},
    {"ArabicLetterMark", "\u061c", "\\xd8\\x9c"},
    {"FirstStrongIsolate", "\u2068", "\\xe2\\x81\\xa8"},
    {"PopDirectionalIsolate", "\u2069", "\\xe2\\x81\\xa9"},
    {"LeftToRightEmbedding", "\u202a", "\\xe2\\x80\\xaa"},
    {"ArabicLettersStayAsWritten", "\u0628", "\u0628"},
    {"FourByteCharacter", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    {"SixtyFourCharactersWhole", std::string(64, '7'), std::string(64, '7')},
    {"SixtyFiveCut", std::string(65, '7'), std::string(63, '7') + "…"},
    {"CountsCharactersNotBytes", repeated("ğ", 64), repeated("ğ", 64)},
    {"CutBetweenCharacters", repeated("ğ", 65), repeated("ğ", 63) + "…"},
    {"EscapeCountsFourAndEndsWhole", std::string(60, '7') + "\x1b", std::string(60, '7') + "\\x1b"},
    {"EscapeNeverCutInHalf", std::string(61, '7') + "\x1b", std::string(61, '7') + "…"},
    {"EscapeThatLeavesNoRoomForTheEllipsis",
     std::string(60, '7') + "\x1b"
                            "7",
     std::string(60, '7') + "…"},
};

// Without it GoogleTest would print the raw struct, control bytes and all, next to a failing case.
void PrintTo(const EchoCase& c, std::ostream* out) {
    *out << c.name;
}

class EchoedValue : public ::testing::TestWithParam<EchoCase> {};

TEST_P(EchoedValue, ShowsTheValueSafely) {
    EXPECT_EQ(echoedValue(GetParam().value), GetParam().shown);
    // Appended after a message's opening, the same text follows it.
    std::string message = "Kişi sayısı: ";
    // The opening must stay untouched and does not count towards the limit: a value of 64
    // characters is still shown whole after it.
    appendEchoedValue(message, GetParam().value);
    EXPECT_EQ(message, "Kişi sayısı: " + GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Echo, EchoedValue, ::testing::ValuesIn(echoCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace harzel
