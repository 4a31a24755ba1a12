// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Report.h"

#include "harzel/DecimalText.h"
#include "harzel/KinDivision.h"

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

} // namespace

void appendPersonLine(std::string& out, std::int32_t count, std::string_view label,
                      std::int64_t share, std::int64_t denominator) {
    appendDecimal(out, count);
    out += "  tane  ";
    out += label;
    out += count == 1 ? std::string_view("              ") : "  -  herbiri  ";
    appendDecimal(out, share);
    out += '/';
    appendDecimal(out, denominator);
}

ReportRecords::ReportRecords(const Division& division) {
    const std::span<const DivisionLine> lines = division.lines();
    if (division.kin) {
        // Among the distant kindred only those who take a share are listed.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].share > 0) {
                add(ReportRecordKind::person, static_cast<int>(i));
            }
        }
        add(ReportRecordKind::kinClosing);
        return;
    }
    bool headed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].residuary && !headed) {
            add(ReportRecordKind::residuaryHeading);
            headed = true;
        }
        add(ReportRecordKind::person, static_cast<int>(i));
    }
    if (division.awlApplied) {
        add(ReportRecordKind::awlNote);
    }
    if (division.raddApplied) {
        add(ReportRecordKind::raddNote);
    }
}

void appendRecordText(std::string& out, const Division& division, const ReportRecord& record) {
    switch (record.kind) {
    case ReportRecordKind::person: {
        const DivisionLine& line = division.lines()[static_cast<std::size_t>(record.line)];
        appendPersonLine(out, line.count, line.label, line.share, division.denominator);
        break;
    }
    case ReportRecordKind::residuaryHeading:
        out += "ASABELER";
        break;
    case ReportRecordKind::awlNote:
        out += "Ortak payda ";
        appendDecimal(out, division.denominatorBeforeAwl);
        out += " idi, fakat avl ederek ";
        appendDecimal(out, division.denominator);
        out += " oldu.";
        break;
    case ReportRecordKind::raddNote:
        out += "BU BIR REDDIYYE MESELESIDIR";
        break;
    case ReportRecordKind::kinClosing:
        appendKinClosing(out, *division.kin);
        break;
    }
}

void appendReport(std::string& out, const Division& division) {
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
