// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Report.h"

#include "harzel/DecimalText.h"
#include "harzel/KinDivision.h"

#include <algorithm>
#include <cstring>

namespace harzel {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI", or the
// return to the spouse, or the treasury, in the report's ASCII capitals.
void appendKinClosing(std::string& out, KinDecision decision) {
    if (decision.outcome == KinOutcome::division) {
        out += "ZEVI'L-ERHAM ";
        out += asciiUpper(kinMethodText(decision.method));
        out += " ILE TAKSIM EDILDI";
    } else {
        out += asciiUpper(kinOutcomeText(decision.outcome));
    }
}

// The report's fixed words.
constexpr std::string_view personMiddle = "  tane  ";
constexpr std::string_view oneFiller = "              ";
constexpr std::string_view eachFiller = "  -  herbiri  ";
constexpr std::string_view residuaryHeading = "ASABELER";
constexpr std::string_view awlBefore = "Ortak payda ";
constexpr std::string_view awlBetween = " idi, fakat avl ederek ";
constexpr std::string_view awlAfter = " oldu.";
constexpr std::string_view raddNote = "BU BIR REDDIYYE MESELESIDIR";

// The most bytes a record other than the distant kindred's closing takes
// besides a person's label: a person's line or the note on 'awl, the longest.
constexpr std::size_t personRoom =
    personMiddle.size() + eachFiller.size() + 1 + 3 * decimalRoom; // the counts, a '/'
constexpr std::size_t recordRoom =
    std::max({personRoom, awlBefore.size() + awlBetween.size() + awlAfter.size() + 2 * decimalRoom,
              raddNote.size(), residuaryHeading.size()});

// A person's line up to the '/' before the denominator.
TextCursor writePersonShare(TextCursor out, std::int32_t count, std::string_view label,
                            std::int64_t share) {
    out.putDecimal(count);
    out.put(personMiddle);
    out.put(label);
    static_assert(oneFiller.size() == eachFiller.size());
    out.put({count == 1 ? oneFiller.data() : eachFiller.data(), eachFiller.size()});
    out.putDecimal(share);
    return out;
}

TextCursor writePersonLine(TextCursor out, std::int32_t count, std::string_view label,
                           std::int64_t share, std::int64_t denominator) {
    out = writePersonShare(out, count, label, share);
    out.put('/');
    out.putDecimal(denominator);
    return out;
}

// The bytes of the end of a person's line, "/denominator" and the line end,
// copied whole at each person: its size is a constant, so the copy is two
// stores with no choice of a way. The report's room holds them past its end.
constexpr std::size_t personEndRoom = 32;

// What ends every person's line of one report, written once so that each
// line copies it. A line end longer than the room left beside the
// denominator is copied after it, apart.
class PersonLineEnd {
public:
    PersonLineEnd(std::int64_t denominator, std::string_view lineEnd) {
        TextCursor out(text_, sizeof text_);
        out.put('/');
        out.putDecimal(denominator);
        if (lineEnd.size() <= personEndRoom - 1 - decimalRoom) {
            out.put(lineEnd);
        } else {
            apart_ = lineEnd;
        }
        size_ = static_cast<std::size_t>(out.at() - text_);
    }

    // Needs personEndRoom bytes at out, of which it keeps its own.
    TextCursor write(TextCursor out) const {
        std::memcpy(out.room(personEndRoom), text_, personEndRoom);
        out.advance(size_);
        if (!apart_.empty()) {
            out.put(apart_);
        }
        return out;
    }

private:
    char text_[personEndRoom] = {};
    std::size_t size_ = 0;
    std::string_view apart_;
};

// A record other than the distant kindred's closing, in recordRoom and the
// person's label.
TextCursor writeRecordText(TextCursor out, const Division& division, ReportRecordKind kind,
                           int line) {
    switch (kind) {
    case ReportRecordKind::person: {
        const DivisionLine& person = division.lines()[static_cast<std::size_t>(line)];
        return writePersonLine(out, person.count, person.label, person.share, division.denominator);
    }
    case ReportRecordKind::residuaryHeading:
        out.put(residuaryHeading);
        break;
    case ReportRecordKind::awlNote:
        out.put(awlBefore);
        out.putDecimal(division.denominatorBeforeAwl);
        out.put(awlBetween);
        out.putDecimal(division.denominator);
        out.put(awlAfter);
        break;
    case ReportRecordKind::raddNote:
        out.put(raddNote);
        break;
    case ReportRecordKind::kinClosing:
        break; // written by appendKinClosing
    }
    return out;
}

} // namespace

void appendPersonLine(std::string& out, std::int32_t count, std::string_view label,
                      std::int64_t share, std::int64_t denominator) {
    writeWithRoom(out, personRoom + label.size(), [&](TextCursor cursor) {
        return writePersonLine(cursor, count, label, share, denominator);
    });
}

ReportRecords::ReportRecords(const Division& division) {
    forEachReportRecord(division, [&](ReportRecordKind kind, int line) { add(kind, line); });
}

void appendRecordText(std::string& out, const Division& division, const ReportRecord& record) {
    if (record.kind == ReportRecordKind::kinClosing) {
        appendKinClosing(out, *division.kin);
        return;
    }
    const std::size_t labelSize =
        record.kind == ReportRecordKind::person
            ? division.lines()[static_cast<std::size_t>(record.line)].label.size()
            : 0;
    writeWithRoom(out, recordRoom + labelSize, [&](TextCursor cursor) {
        return writeRecordText(cursor, division, record.kind, record.line);
    });
}

std::size_t settledReportRoomBesideLabels(std::size_t lineCount, std::size_t lineEndSize) {
    // Every line, the heading and the two notes, and the end of a person's
    // line copied whole after the last.
    return (lineCount + 3) * (recordRoom + lineEndSize) + personEndRoom;
}

std::size_t settledReportRoom(const Division& division, std::size_t lineEndSize) {
    std::size_t room = settledReportRoomBesideLabels(division.lines().size(), lineEndSize);
    for (const DivisionLine& line : division.lines()) {
        room += line.label.size();
    }
    return room;
}

TextCursor writeSettledReport(TextCursor out, const Division& division, std::string_view lineEnd) {
    const PersonLineEnd personEnd(division.denominator, lineEnd);
    const std::span<const DivisionLine> lines = division.lines();
    forEachReportRecord(division, [&](ReportRecordKind kind, int line) {
        if (kind == ReportRecordKind::person) {
            const DivisionLine& person = lines[static_cast<std::size_t>(line)];
            out = personEnd.write(writePersonShare(out, person.count, person.label, person.share));
        } else {
            out = writeRecordText(out, division, kind, line);
            out.put(lineEnd);
        }
    });
    return out;
}

void appendReport(std::string& out, const Division& division) {
    if (!division.kin) {
        writeWithRoom(out, settledReportRoom(division, lineEnd.size()), [&](TextCursor cursor) {
            return writeSettledReport(cursor, division, lineEnd);
        });
        return;
    }
    for (const ReportRecord& record : ReportRecords(division)) {
        appendRecordText(out, division, record);
        out += lineEnd;
    }
}

std::string reportText(const Division& division) {
    std::string out;
    out.reserve(256);
    appendReport(out, division);
    return out;
}

void writeReport(const CalculationState& state, TextBuffer& buffer) {
    writeReport(divisionOf(state), buffer);
}

void writeReport(const Division& division, TextBuffer& buffer) {
    buffer.setText(buffer.text() + reportText(division));
}

} // namespace harzel
