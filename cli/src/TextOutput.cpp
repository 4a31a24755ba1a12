// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextOutput.h"

#include "EstateOutput.h"
#include "KinOutput.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"

namespace harzel::cli {

void appendText(std::string& out, const CaseResult& result) {
    if (result.outcome == Outcome::distantKindred) {
        appendKinText(out, *result.kin);
        return;
    }
    if (result.amounts && result.deductionsGiven) {
        appendEstateText(out, *result.amounts);
    }
    const Division& division = result.division;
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
        out += remainderCaption;
        out += "  ";
        appendHundredths(out, result.amounts->remainder);
        out += '\n';
    }
}

} // namespace harzel::cli
