// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's kept explanation records: a record that comes again is copied,
// a record that differs in any field is composed anew, and a full cache still
// writes every record. The texts are literals, which stay where they are, as
// the engine's tables do.
#include "RecordJsonCache.h"

#include <gtest/gtest.h>
#include <string>

namespace harzel::cli::test {
namespace {

// Appends the record's fields as text, counting how often it is called.
struct CountingComposer {
    int calls = 0;
    void compose(std::string& out, const ExplanationRecord& record) {
        ++calls;
        for (const std::string& part :
             {std::string(record.heirName), std::string(record.caption),
              std::to_string(record.count), std::to_string(static_cast<int>(record.reason)),
              std::to_string(record.by)}) {
            out += part;
            out += '|';
        }
    }
};

std::string appendVia(RecordJsonCache& cache, CountingComposer& composer,
                      const ExplanationRecord& record) {
    std::string out = "before:";
    cache.append(out, record, [&](std::string& text) { composer.compose(text, record); });
    return out;
}

const ExplanationRecord father{"father", "Babası", 1, Reason::ascendantSixthBesideMale,
                               heirSet(Heir::sons)};

TEST(RecordJsonCacheTest, copiesARecordThatComesAgain) {
    RecordJsonCache cache;
    CountingComposer composer;
    const std::string first = appendVia(cache, composer, father);
    const std::string second = appendVia(cache, composer, father);
    std::string expected = "before:";
    CountingComposer().compose(expected, father);
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, first);
    EXPECT_EQ(composer.calls, 1);
}

TEST(RecordJsonCacheTest, composesARecordThatDiffersInAnyField) {
    struct Row {
        const char* name;
        ExplanationRecord record;
    };
    auto with = [](auto change) {
        ExplanationRecord record = father;
        change(record);
        return record;
    };
    const Row rows[] = {
        {"class", with([](ExplanationRecord& r) { r.heirName = "fathersFather"; })},
        {"caption", with([](ExplanationRecord& r) { r.caption = "Babasının babası"; })},
        {"count", with([](ExplanationRecord& r) { r.count = 2; })},
        {"reason", with([](ExplanationRecord& r) { r.reason = Reason::none; })},
        {"by", with([](ExplanationRecord& r) { r.by = heirSet(Heir::daughters); })},
    };
    RecordJsonCache cache;
    CountingComposer composer;
    appendVia(cache, composer, father);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int callsBefore = composer.calls;
        const std::string out = appendVia(cache, composer, row.record);
        EXPECT_EQ(composer.calls, callsBefore + 1);
        std::string expected = "before:";
        CountingComposer plain;
        plain.compose(expected, row.record);
        EXPECT_EQ(out, expected);
    }
}

// A note is kept as a record is, by all its fields, and never taken for one.
TEST(RecordJsonCacheTest, composesANoteThatDiffersInAnyFieldOnce) {
    CaseNote awl;
    awl.kind = NoteKind::awl;
    awl.denominatorBefore = 6;
    awl.denominatorAfter = 7;
    auto with = [&](auto change) {
        CaseNote note = awl;
        change(note);
        return note;
    };
    const struct {
        const char* name;
        CaseNote note;
    } rows[] = {
        {"awl", awl},
        {"kind", with([](CaseNote& n) { n.kind = NoteKind::radd; })},
        {"before", with([](CaseNote& n) { n.denominatorBefore = 8; })},
        {"after", with([](CaseNote& n) { n.denominatorAfter = 9; })},
        {"heirs", with([](CaseNote& n) { n.heirs = heirSet(Heir::daughters); })},
        {"caption", with([](CaseNote& n) { n.caption = "Babası"; })},
        {"count", with([](CaseNote& n) { n.count = 3; })},
    };
    RecordJsonCache cache;
    CountingComposer composer;
    appendVia(cache, composer, father);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int calls = 0;
        const std::string text = std::string("note ") + row.name;
        for (int time = 0; time < 2; ++time) {
            std::string out = "before:";
            cache.append(out, row.note, [&](std::string& into) {
                ++calls;
                into += text;
            });
            EXPECT_EQ(out, std::string("before:") + text);
        }
        EXPECT_EQ(calls, 1);
    }
    // The record kept before the notes is still copied, not composed.
    appendVia(cache, composer, father);
    EXPECT_EQ(composer.calls, 1);
}

TEST(RecordJsonCacheTest, writesEveryRecordWhenFull) {
    RecordJsonCache cache;
    CountingComposer composer;
    ExplanationRecord record = father;
    for (std::size_t i = 0; i <= RecordJsonCache::mostRecords; ++i) {
        record.count = static_cast<std::int32_t>(i + 1);
        appendVia(cache, composer, record);
    }
    // The last record found no room: it is composed each time it comes.
    const int callsBefore = composer.calls;
    EXPECT_EQ(appendVia(cache, composer, record),
              appendVia(cache, composer, record)); // both composed
    EXPECT_EQ(composer.calls, callsBefore + 2);
    std::string count = "|";
    count += std::to_string(RecordJsonCache::mostRecords + 1);
    count += '|';
    EXPECT_NE(appendVia(cache, composer, record).find(count), std::string::npos);
}

} // namespace
} // namespace harzel::cli::test
