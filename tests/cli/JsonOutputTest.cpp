// SPDX-License-Identifier: GPL-3.0-or-later
// The error object's message as the JSON library that wrote it before wrote
// it: quotes, backslashes and control characters escaped, UTF-8 kept, and
// bytes that are not UTF-8 (which a user can type on the command line) each
// replaced by U+FFFD in the same places.
#include "JsonOutput.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace harzel::cli {
namespace {

std::string errorObject(std::string_view message) {
    std::string out;
    appendJsonError(out, message);
    return out;
}

// What the JSON library writes for the message, replacing what is not UTF-8.
std::string libraryErrorObject(const std::string& message) {
    return R"({"outcome":"error","message":)" +
           nlohmann::json(message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           "}";
}

struct MessageRow {
    const char* name;
    std::string message;
    std::string json; // the "message" value between its quotes
};

const MessageRow messageRows[] = {
    {"plain", "'x' is not a valid integer value.", "'x' is not a valid integer value."},
    {"quotesAndBackslash", R"(Unknown heir "a\b")", R"(Unknown heir \"a\\b\")"},
    {"shortEscapes", "\b\t\n\f\r", R"(\b\t\n\f\r)"},
    {"otherControlCharacters", std::string("\0\x01\x1f\x7f", 4), "\\u0000\\u0001\\u001f\x7f"},
    {"utf8IsKept", "ZevilErhâm kısmına hoşgeldiniz 😀", "ZevilErhâm kısmına hoşgeldiniz 😀"},
    {"byteThatStartsNothing",
     "a\xFF"
     "b",
     "a\xEF\xBF\xBD"
     "b"},
    {"sequenceBrokenByAscii", "\xC3(", "\xEF\xBF\xBD("},
    {"overlongForm", "\xE0\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"aboveTheLastCodePoint", "\xF4\x90\x80\x80",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"cutShortAtTheEnd", "1\xF0\x9F\x98", "1\xEF\xBF\xBD"},
    {"cutShortBeforeAnother", "\xF0\x9F\xC3\xA2", "\xEF\xBF\xBD\xC3\xA2"},
};

void PrintTo(const MessageRow& row, std::ostream* out) {
    *out << row.name;
}

class JsonErrorTest : public testing::TestWithParam<MessageRow> {};

TEST_P(JsonErrorTest, writesTheMessageAsTheLibraryDid) {
    const MessageRow& row = GetParam();
    EXPECT_EQ(errorObject(row.message), R"({"outcome":"error","message":")" + row.json + "\"}");
    EXPECT_EQ(errorObject(row.message), libraryErrorObject(row.message));
}

INSTANTIATE_TEST_SUITE_P(Rows, JsonErrorTest, testing::ValuesIn(messageRows),
                         [](const testing::TestParamInfo<MessageRow>& info) {
                             return info.param.name;
                         });

// Many texts drawn from the bytes where UTF-8 has its edges, against the
// library itself.
TEST(JsonErrorTest, agreesWithTheLibraryOnManyTexts) {
    const unsigned char edges[] = {0x00, 0x08, 0x1F, '"',  '\\', 'a',  0x7F, 0x80, 0x8F, 0x90,
                                   0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                   0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(4);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof edges - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 20000; ++i) {
        std::string message;
        for (int n = length(random); n > 0; --n) {
            message += static_cast<char>(edges[pick(random)]);
        }
        ASSERT_EQ(errorObject(message), libraryErrorObject(message))
            << testing::PrintToString(message);
    }
}

} // namespace
} // namespace harzel::cli

namespace harzel::cli {
namespace {

// A label with bytes that must be escaped, far longer than any the engine
// writes, and 64-bit figures: the object holds them whole, in the report too.
TEST(JsonResultTest, escapesLongLabelsAndHoldsSixtyFourBitFigures) {
    const std::string label = std::string(3000, 'A') + "\"\\\x01";
    const std::string escapedLabel = std::string(3000, 'A') + R"(\"\\\u0001)";
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    CaseResult result;
    result.division.denominator = largest;
    result.division.append(
        {.label = label, .share = largest, .heirs = {}, .count = 1, .residuary = true});
    result.amounts = EstateSettlement{};
    result.amounts->lines = {{.perPerson = largest, .total = largest}};
    result.amounts->remainder = std::numeric_limits<std::int64_t>::min();

    std::string out = "before";
    appendJson(out, result);

    EXPECT_EQ(out, R"(before{"outcome":"settled","denominator":9223372036854775807,"sharers":[],)"
                   R"("residuaries":[{"label":")" +
                       escapedLabel +
                       R"(","count":1,"share":9223372036854775807,"percent":"100.00",)"
                       R"("amount":"92233720368547758.07"}],"awl":null,"radd":false,)"
                       R"("remainder":"-92233720368547758.08","report":"ASABELER\r\n1  tane  )" +
                       escapedLabel +
                       R"(              9223372036854775807/9223372036854775807\r\n",)"
                       R"("explanation":[],"notes":[]})");
}

// A short label that needs an escape among plain ones, each of them a
// sharer: the object holds every label escaped, in its line and in the
// report, and the library reads it back whole.
TEST(JsonResultTest, escapesAShortLabelAmongPlainOnes) {
    CaseResult result;
    result.division.denominator = 6;
    result.division.append({.label = "KIZ", .share = 2, .heirs = {}, .count = 2});
    result.division.append({.label = "A\"B\\", .share = 1, .heirs = {}, .count = 1});
    result.division.append({.label = "ANA", .share = 1, .heirs = {}, .count = 1});
    result.explained = false;

    std::string out;
    appendJson(out, result);

    const nlohmann::json read = nlohmann::json::parse(out);
    EXPECT_EQ(read["sharers"][1]["label"], "A\"B\\");
    EXPECT_EQ(read["sharers"][2]["label"], "ANA");
    EXPECT_EQ(read["report"], "2  tane  KIZ  -  herbiri  2/6\r\n"
                              "1  tane  A\"B\\              1/6\r\n"
                              "1  tane  ANA              1/6\r\n");
    EXPECT_NE(out.find(R"("label":"A\"B\\")"), std::string::npos);
}

} // namespace
} // namespace harzel::cli
