// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinReport.h"

namespace harzel {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// A person's line as the division report writes it, ended.
void appendLine(std::string& out, std::int32_t count, std::string_view label, std::int64_t share,
                std::int64_t denominator) {
    appendPersonLine(out, count, label, share, denominator);
    out += lineEnd;
}

} // namespace

void appendKinReport(std::string& out, const KinDivision& division) {
    if (division.spouse) {
        appendLine(out, division.spouse->count, division.spouse->label, division.spouse->share,
                   division.denominator);
    }
    for (const KinLine& line : division.kin) {
        if (line.share > 0) {
            appendLine(out, line.count, kinReportLabel(line.path), line.share,
                       division.denominator);
        }
    }
    out += division.outcome == KinOutcome::division
               ? "ZEVI'L-ERHAM " + asciiUpper(kinMethodText(division.method)) + " ILE TAKSIM EDILDI"
               : asciiUpper(kinOutcomeText(division.outcome));
    out += lineEnd;
}

std::string kinReportText(const KinDivision& division) {
    std::string out;
    appendKinReport(out, division);
    return out;
}

void writeKinReport(const KinDivision& division, TextBuffer& buffer) {
    buffer.setText(buffer.text() + kinReportText(division));
}

} // namespace harzel
