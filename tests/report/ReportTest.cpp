// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Report.h"

#include "HeirFixtures.h"
#include "WorkedExamples.h"
#include "harzel/Calculation.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::testing {
namespace {

// The report's lines are joined with CR LF; "·" in the cases below stands for
// a blank, so that the exact spacing of each line is visible.
std::string lines(const std::vector<std::string_view>& text) {
    constexpr std::string_view shownBlank = "·";
    std::string out;
    for (std::string_view line : text) {
        while (!line.empty()) {
            if (line.starts_with(shownBlank)) {
                out += ' ';
                line.remove_prefix(shownBlank.size());
            } else {
                out += line.front();
                line.remove_prefix(1);
            }
        }
        out += "\r\n";
    }
    return out;
}

class Report : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(Report, WritesTheMemoText) {
    const WorkedExample& example = GetParam();
    CalculationState state = classifiedState(example.slots, example.residuary, example.wives);
    settleForReport(state);

    StringBuffer memo;
    writeReport(state, memo);

    EXPECT_EQ(memo.text(), lines(example.report));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Report, ::testing::ValuesIn(workedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportAppending, FollowsWhateverTheMemoHoldsWithoutABlankLine) {
    CalculationState state = classifiedState({{"ZEVCE", 1, 1, 8}}, {"OGLU", 3, "", 0}, 1);
    settleForReport(state);
    const std::string report = reportText(divisionOf(state));

    StringBuffer memo("\r\n");
    writeReport(state, memo);
    writeReport(state, memo);

    EXPECT_EQ(memo.text(), "\r\n" + report + report);
}

} // namespace
} // namespace harzel::testing

namespace harzel::testing {
namespace {

DivisionLine personLine(Label label, std::int32_t count, std::int64_t share, bool residuary) {
    return {.label = label, .share = share, .heirs = {}, .count = count, .residuary = residuary};
}

std::vector<ReportRecord> recordsOf(const Division& division) {
    const ReportRecords records(division);
    return {records.begin(), records.end()};
}

TEST(ReportRecords, PutTheHeadingBeforeTheFirstResiduaryHeirAndTheNotesLast) {
    using enum ReportRecordKind;
    Division residue;
    residue.append(personLine("ZEVCE", 1, 3, false));
    residue.append(personLine("OGLU", 1, 14, true));
    residue.append(personLine("KIZI", 2, 7, true));
    EXPECT_EQ(
        recordsOf(residue),
        (std::vector<ReportRecord>{{person, 0}, {residuaryHeading, -1}, {person, 1}, {person, 2}}));

    Division awl;
    awl.append(personLine("ZEVC", 1, 3, false));
    awl.awlApplied = true;
    awl.raddApplied = true; // never both in a settlement; the order of the notes shows
    EXPECT_EQ(recordsOf(awl),
              (std::vector<ReportRecord>{{person, 0}, {awlNote, -1}, {raddNote, -1}}));
}

// The text grows with what it holds: a label far longer than any the engine
// writes and figures at the edge of 64 bits are written whole, and nothing
// after them is lost.
TEST(ReportText, HoldsLongLabelsAndSixtyFourBitFigures) {
    const std::string label(5000, 'K');
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    Division division;
    division.denominator = largest;
    division.awlApplied = true;
    division.denominatorBeforeAwl = largest - 1;
    division.append(personLine(label, 2147483647, largest, false));

    EXPECT_EQ(reportText(division), "2147483647  tane  " + label +
                                        "  -  herbiri  9223372036854775807/9223372036854775807\r\n"
                                        "Ortak payda 9223372036854775806 idi, fakat avl ederek "
                                        "9223372036854775807 oldu.\r\n");
}

// The report stays inside the room it asks for, even where each person's line
// copies more than it keeps: with every record, the widest figures and
// labels of every copy's way.
TEST(ReportText, StaysInsideItsRoom) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    Division division;
    division.denominator = largest;
    division.awlApplied = true;
    division.raddApplied = true;
    division.denominatorBeforeAwl = -largest;
    const std::string labels(33, 'K');
    for (const std::size_t size : {0, 1, 7, 15, 31, 33}) {
        division.append(personLine(Label(labels).substr(0, size), -2147483647 - 1, -largest - 1,
                                   size % 2 == 1));
    }
    for (const std::string_view lineEnd : {"", "\r\n", "\\r\\n", "<br />\r\n\r\n\n\n"}) {
        SCOPED_TRACE(lineEnd);
        const std::size_t room = settledReportRoom(division, lineEnd.size());
        constexpr std::size_t guard = 64;
        std::string buffer(room + guard, '#');
        const TextCursor end =
            writeSettledReport(TextCursor(buffer.data(), room), division, lineEnd);
        EXPECT_LE(static_cast<std::size_t>(end.at() - buffer.data()), room);
        EXPECT_EQ(buffer.substr(room), std::string(guard, '#'));
    }
}

// Any line end follows every record, the persons' as the others': the
// longest that a person's line holds with its denominator, and one past it.
TEST(ReportText, EndsEveryRecordWithTheLineEndGiven) {
    Division division;
    division.denominator = 123456789;
    division.awlApplied = true;
    division.denominatorBeforeAwl = 12;
    division.append(personLine("KIZ", 2, 3, false));
    division.append(personLine("OGUL", 1, 123456780, true));
    const std::string crLf = reportText(division);
    for (const std::string_view lineEnd : {"<br />\r\n\r\n\n", "<br />\r\n\r\n\n\n", "|"}) {
        SCOPED_TRACE(lineEnd);
        std::string expected;
        for (const char c : crLf) {
            if (c == '\n') {
                expected += lineEnd;
            } else if (c != '\r') {
                expected += c;
            }
        }
        std::string out;
        writeWithRoom(out, settledReportRoom(division, lineEnd.size()), [&](TextCursor cursor) {
            return writeSettledReport(cursor, division, lineEnd);
        });
        EXPECT_EQ(out, expected);
    }
}

} // namespace
} // namespace harzel::testing
