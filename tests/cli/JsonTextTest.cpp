// SPDX-License-Identifier: GPL-3.0-or-later
// Where the first byte that JSON must escape lies, wherever it falls among
// the sixteen- and eight-byte steps of the search, and the same texts escaped
// as the JSON library escapes them.
#include "JsonText.h"

#include "harzel/Explanation.h"
#include "harzel/HeirClasses.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

// Bytes that must be escaped, and bytes next to them that must not.
constexpr char escapedBytes[] = {'"', '\\', '\x01', '\x1F', '\n', '\0'};
constexpr char plainBytes[] = {' ', '!', '#', '[', ']', '\x7F', '\x80', '\xC3', '\xFF'};

TEST(PlainUntil, FindsTheFirstEscapedByteAtEveryPlace) {
    // Every length up to 40 ends the steps of sixteen and eight bytes
    // differently, and a start past the escaped byte must not find it where
    // the last step reads again bytes before its start.
    for (std::size_t length = 1; length <= 40; ++length) {
        for (const char escaped : escapedBytes) {
            for (std::size_t place = 0; place < length; ++place) {
                for (const std::size_t from : {0, 1, 3, 9, 17}) {
                    if (from > length) {
                        continue;
                    }
                    SCOPED_TRACE(testing::Message() << "byte " << int(escaped) << " at " << place
                                                    << " from " << from << " in " << length);
                    std::string text(length, 'a');
                    text[place] = escaped;
                    const std::size_t expected = place >= from ? place : length;
                    EXPECT_EQ(plainUntil(text, from), expected);
                }
            }
        }
    }
}

// A key in the parser's buffer: plain bytes up to its quote, then padding.
TEST(PlainBefore, StopsAtTheQuoteOrAnEscapeWherever) {
    for (const char stop : {'"', '\\', '\x01'}) {
        for (std::size_t place = 0; place < 40; ++place) {
            SCOPED_TRACE(testing::Message() << int(stop) << " at " << place);
            std::string buffer(place, 'k');
            buffer += stop;
            buffer += std::string(15, ' ');
            EXPECT_EQ(plainBefore(buffer.c_str()), place);
        }
    }
}

TEST(PlainUntil, PassesOverEveryPlainByte) {
    for (const char plain : plainBytes) {
        SCOPED_TRACE(int(plain));
        const std::string text(37, plain);
        EXPECT_EQ(plainUntil(text, 0), text.size());
        EXPECT_EQ(plainUntil(text, 36), text.size());
    }
}

TEST(AppendEscaped, AgreesWithTheJsonLibraryAroundEveryStep) {
    for (const char escaped : escapedBytes) {
        for (std::size_t place = 0; place < 34; ++place) {
            // ASCII where the byte goes in, so that no letter of two bytes is cut.
            std::string text = "Ogul: kalani alir; Zevce (Hanimi) 1/8 alir. Oğlu";
            text.insert(place, 1, escaped);
            SCOPED_TRACE(text);
            std::string out;
            appendJsonString(out, text);
            EXPECT_EQ(out, nlohmann::json(text).dump());
        }
    }
}

// A message carries what the user typed, which may be anything: letters of
// two and four bytes, bytes that start nothing, sequences cut short, overlong
// forms, surrogates and code points past U+10FFFF, each put at
// every place around the steps of the search for plain ASCII.
TEST(AppendUserText, AgreesWithTheJsonLibraryAroundEveryStep) {
    for (const char* inserted :
         {"\xC3\xBC", "\xFF", "\xC3", "\xE2\x82", "\"", "\x01", "\xF0\x9F\x98\x80", "\xE0\x80\x80",
          "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF"}) {
        for (std::size_t place = 0; place < 34; ++place) {
            std::string text = "Kisi sayisi eksi olamaz: '-1'; bir, iki. Oğlu";
            text.insert(place, inserted);
            SCOPED_TRACE(testing::Message() << "at " << place);
            std::string out = "\"";
            appendUserText(out, text);
            out += '"';
            EXPECT_EQ(out, nlohmann::json(text).dump(-1, ' ', false,
                                                     nlohmann::json::error_handler_t::replace));
        }
    }
}

// Texts of every length up to 40 end the steps of the search differently; a
// letter of two bytes or a byte that starts nothing at every place in each.
TEST(AppendUserText, AgreesWithTheJsonLibraryAtEveryLength) {
    for (std::size_t length = 1; length <= 40; ++length) {
        for (const char* inserted : {"\xC3\xBC", "\xFF"}) {
            for (std::size_t place = 0; place <= length; ++place) {
                std::string text(length, 'k');
                text.insert(place, inserted);
                SCOPED_TRACE(testing::Message() << "at " << place << " in " << length);
                std::string out = "\"";
                appendUserText(out, text);
                out += '"';
                EXPECT_EQ(out, nlohmann::json(text).dump(-1, ' ', false,
                                                         nlohmann::json::error_handler_t::replace));
            }
        }
    }
}

// The codes and names written without an escape must never need one.
TEST(AppendJsonCode, EveryCodeIsPlain) {
    std::vector<std::string_view> codes = {"asabe"};
    for (const HeirClass& heir : heirClasses) {
        codes.push_back(heir.countName);
    }
    for (std::size_t i = 0; i < reasonCount; ++i) {
        codes.push_back(reasonCode(static_cast<Reason>(i)));
        codes.push_back(fractionOf(static_cast<Reason>(i)));
    }
    for (int i = 0; i <= static_cast<int>(Status::nothingLeft); ++i) {
        codes.push_back(statusCode(static_cast<Status>(i)));
    }
    for (int i = 0; i <= static_cast<int>(NoteKind::distantResiduary); ++i) {
        codes.push_back(noteCode(static_cast<NoteKind>(i)));
    }
    for (const std::string_view code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(plainUntil(code, 0), code.size());
        std::string out;
        appendJsonCode(out, code);
        EXPECT_EQ(out, nlohmann::json(code).dump());
    }
}

} // namespace
} // namespace harzel::cli::test
