// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's kept texts of a division's lines: each is the text composed
// without the cache, a line that comes again is the same text kept, a line
// that differs in its label, count, share or denominator has its own, and a
// full cache still gives every line its texts. The labels are literals, which
// stay where they are, as the engine's tables do.
#include "LineTextCache.h"

#include <gtest/gtest.h>
#include <string>

namespace harzel::cli::test {
namespace {

Division divisionOf(std::initializer_list<DivisionLine> lines, std::int64_t denominator) {
    Division division;
    division.denominator = denominator;
    for (const DivisionLine& line : lines) {
        division.append(line);
    }
    return division;
}

DivisionLine lineOf(Label label, std::int32_t count, std::int64_t share, bool residuary = false) {
    DivisionLine line;
    line.label = label;
    line.count = count;
    line.share = share;
    line.residuary = residuary;
    return line;
}

void expectComposed(const LineTexts& texts, const DivisionLine& line, std::int64_t denominator) {
    std::string json;
    composeLineJson(json, line, denominator);
    std::string report;
    composeReportLine(report, line, denominator);
    EXPECT_EQ(texts.json, json);
    EXPECT_EQ(texts.report, report);
}

TEST(LineTextCacheTest, keepsEachLineByItsLabelCountShareAndDenominator) {
    struct Row {
        const char* name;
        DivisionLine line;
        std::int64_t denominator;
    };
    const DivisionLine daughters = lineOf("KIZ", 2, 2);
    const Row rows[] = {
        {"the same again", daughters, 6},  {"label", lineOf("ANA", 2, 2), 6},
        {"count", lineOf("KIZ", 1, 2), 6}, {"share", lineOf("KIZ", 2, 1), 6},
        {"denominator", daughters, 12},    {"a quote in the label", lineOf("K\"Z", 2, 2), 6},
    };
    LineTextCache cache;
    const LineTexts* first = cache.textsOf(divisionOf({daughters}, 6))[0];
    expectComposed(*first, daughters, 6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LineTexts* texts = cache.textsOf(divisionOf({row.line}, row.denominator))[0];
        expectComposed(*texts, row.line, row.denominator);
        EXPECT_EQ(texts == first, std::string(row.name) == "the same again");
    }
}

TEST(LineTextCacheTest, givesEveryLineItsTextsWhenFull) {
    LineTextCache cache;
    for (std::size_t i = 0; i < LineTextCache::mostLines; ++i) {
        cache.textsOf(divisionOf({lineOf("OGLU", 1, 1, true)}, static_cast<std::int64_t>(i + 1)));
    }
    const DivisionLine wife = lineOf("ZEVCE", 1, 1);
    const DivisionLine son = lineOf("OGLU", 2, 7, true);
    const Division division = divisionOf({wife, son}, 16);
    const auto texts = cache.textsOf(division);
    ASSERT_EQ(texts.size(), 2u);
    expectComposed(*texts[0], wife, 16);
    expectComposed(*texts[1], son, 16);
}

} // namespace
} // namespace harzel::cli::test
