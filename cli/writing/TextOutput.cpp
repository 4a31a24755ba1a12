// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextOutput.h"

#include "EstateOutput.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"

namespace harzel::cli {

void appendText(std::string& out, const CaseResult& result) {
    const Division& division = result.division;
    if (division.kin) {
        out += distantKindredGreeting;
        out += '\n';
    }
    if (result.amounts && result.deductionsGiven) {
        appendEstateText(out, *result.amounts);
    }
    for (const ReportRecord& record : ReportRecords(division)) {
        appendRecordText(out, division, record);
        if (result.amounts && record.kind == ReportRecordKind::person) {
            out += "  ";
            appendHundredths(
                out, result.amounts->lines[static_cast<std::size_t>(record.line)].perPerson);
        }
        out += '\n';
    }
    if (result.amounts) {
        // With nobody to inherit no amount is cut: the whole goes to the treasury.
        const bool treasury = division.toTreasury();
        out += treasury ? treasuryCaption : remainderCaption;
        out += "  ";
        appendHundredths(out, treasury ? result.amounts->treasury : result.amounts->remainder);
        out += '\n';
    }
}

} // namespace harzel::cli
