// SPDX-License-Identifier: GPL-3.0-or-later
// The search for a key in a batch line finds it where std::string_view::find
// does: at the line's start and end, after a near miss, and from a later
// place.
#include "QuotedKeySearch.h"

#include <gtest/gtest.h>
#include <string_view>

namespace harzel::cli::test {
namespace {

constexpr QuotedKeySearch familyKey("\"family\"");

struct SearchRow {
    const char* name;
    std::string_view line;
    std::size_t from;
};

TEST(QuotedKeySearchTest, FindsWhereFindDoes) {
    const SearchRow rows[] = {
        {"empty line", "", 0},
        {"shorter than the key", "\"fam", 0},
        {"the key alone", "\"family\"", 0},
        {"at the start", R"({"family":{}})", 0},
        {"at the end", R"({"x":1,"family")", 0},
        {"after a near miss", R"({"familx":1,"famil":"family","family":2})", 0},
        {"a key without its quotes", R"({"heirs":{"family":1}})", 0},
        {"absent", R"({"heirs":{"sons":"2","daughters":1}})", 0},
        {"as a value", R"({"heirs":"family"})", 0},
        {"from a later place", R"({"family":1,"family":2})", 2},
        {"from past the last", R"({"family":1})", 3},
        {"bytes above 127", "\xC3\xBC\"family\"\xC3\xBC", 0},
    };
    for (const SearchRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(familyKey.find(row.line, row.from), row.line.find("\"family\"", row.from));
    }
}

} // namespace
} // namespace harzel::cli::test
