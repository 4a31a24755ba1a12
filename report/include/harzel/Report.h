// SPDX-License-Identifier: GPL-3.0-or-later
// The division report: a line per sharer class, the residuary heirs under
// "ASABELER", and a note for 'awl or radd. Among the distant kindred: the
// spouse's line first, then each relative who takes a share, then a closing
// line naming the method (or the return to the spouse, or the treasury). The report is first a list
// of records, so that a front end can put something beside a person's line (an amount) without
// reading the text back; as text its lines end with CR LF.
#pragma once

#include "harzel/Division.h"
#include "harzel/InlineVector.h"
#include "harzel/TextCursor.h"
#include "harzel/Unit3.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace harzel {

// What every front end says first for a case that belongs to the distant
// kindred.
inline constexpr std::string_view distantKindredGreeting = "ZevilErhâm kısmına hoşgeldiniz.";

enum class ReportRecordKind {
    person,           // one line of the division
    residuaryHeading, // "ASABELER"
    awlNote,          // the denominator before and after 'awl
    raddNote,         // "BU BIR REDDIYYE MESELESIDIR"
    kinClosing,       // the distant kindred's method, or the return, or the treasury
};

struct ReportRecord {
    ReportRecordKind kind = ReportRecordKind::person;
    int line = -1; // a person's index in Division::lines(); -1 for the others
    bool operator==(const ReportRecord&) const = default;
};

// Calls add(kind, line) for each record of the division's report, in the
// report's order: the records and the writers below take the order from here.
template <typename Add> void forEachReportRecord(const Division& division, Add&& add) {
    const std::span<const DivisionLine> lines = division.lines();
    if (division.kin) {
        // Among the distant kindred only those who take a share are listed.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].share > 0) {
                add(ReportRecordKind::person, static_cast<int>(i));
            }
        }
        add(ReportRecordKind::kinClosing, -1);
        return;
    }
    bool headed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].residuary && !headed) {
            add(ReportRecordKind::residuaryHeading, -1);
            headed = true;
        }
        add(ReportRecordKind::person, static_cast<int>(i));
    }
    if (division.awlApplied) {
        add(ReportRecordKind::awlNote, -1);
    }
    if (division.raddApplied) {
        add(ReportRecordKind::raddNote, -1);
    }
}

// The records of one report, in order; those of the 22 classes without
// taking memory from the heap.
class ReportRecords {
public:
    explicit ReportRecords(const Division& division);

    auto begin() const { return records_.view().begin(); }
    auto end() const { return records_.view().end(); }
    std::size_t size() const { return records_.size(); }

private:
    void add(ReportRecordKind kind, int line = -1) { records_.push_back({kind, line}); }

    // Every line, the heading and the two notes.
    InlineVector<ReportRecord, divisionLineRoom + 3> records_;
};

// Appends the text of one record, without a line end.
void appendRecordText(std::string& out, const Division& division, const ReportRecord& record);

// "<count>  tane  <label><filler>  <share>/<denominator>", without a line end:
// the filler marks a share that each of several persons takes.
void appendPersonLine(std::string& out, std::int32_t count, std::string_view label,
                      std::int64_t share, std::int64_t denominator);

// The most bytes the report of a division outside the distant kindred takes
// when each record is followed by a line end of lineEndSize bytes.
std::size_t settledReportRoom(const Division& division, std::size_t lineEndSize);

// The same but for the labels, each written once in the report: for a writer
// that counts the labels' bytes itself, with its own.
std::size_t settledReportRoomBesideLabels(std::size_t lineCount, std::size_t lineEndSize);

// Writes the report of a division outside the distant kindred into room of
// settledReportRoom(division, lineEnd.size()), each record followed by
// lineEnd: the JSON results pass the line end already escaped, as nothing
// else in such a report but a label could need an escape.
TextCursor writeSettledReport(TextCursor out, const Division& division, std::string_view lineEnd);

// Appends the whole report, each record followed by CR LF.
void appendReport(std::string& out, const Division& division);

std::string reportText(const Division& division);

// Where the report goes: a buffer whose whole text can be read and set, such
// as the result window's memo.
class TextBuffer {
public:
    virtual ~TextBuffer() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

class StringBuffer final : public TextBuffer {
public:
    explicit StringBuffer(std::string initial = {}) : text_(std::move(initial)) {}
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// Appends the report of a state settled for the report (settleForReport)
// after whatever the buffer holds.
void writeReport(const CalculationState& state, TextBuffer& buffer);

// Appends the report of a division after whatever the buffer holds.
void writeReport(const Division& division, TextBuffer& buffer);

} // namespace harzel
