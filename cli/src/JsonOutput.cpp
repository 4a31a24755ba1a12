// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include "EstateOutput.h"
#include "ExplanationOutput.h"
#include "JsonText.h"
#include "KinOutput.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace harzel::cli {
namespace {

void appendNumber(std::string& out, std::int64_t value) {
    char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

void appendHundredthsString(std::string& out, std::int64_t value) {
    out += '"';
    appendHundredths(out, value);
    out += '"';
}

// The lines of "sharers" or "residuaries"; `lines` is a part of the
// division's lines starting at `first`, where the amounts are found.
void appendLines(std::string& out, const Division& division, std::span<const DivisionLine> lines,
                 std::size_t first, const EstateSettlement* amounts) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        out += i == 0 ? std::string_view("{\"label\":\"") : ",{\"label\":\"";
        appendEscaped(out, line.label);
        out += "\",\"count\":";
        appendNumber(out, line.count);
        out += ",\"share\":";
        appendNumber(out, line.share);
        out += ",\"percent\":";
        appendHundredthsString(out, percentHundredths(line.share, division.denominator));
        if (amounts != nullptr) {
            out += ",\"amount\":";
            appendHundredthsString(out, amounts->lines[first + i].perPerson);
        }
        out += '}';
    }
    out += ']';
}

void appendReportString(std::string& out, const Division& division) {
    out += '"';
    for (const ReportRecord& record : ReportRecords(division)) {
        appendEscapedBy(out, [&](std::string& text) { appendRecordText(text, division, record); });
        out += "\\r\\n";
    }
    out += '"';
}

} // namespace

void appendJson(std::string& out, const CaseResult& result) {
    if (result.outcome == Outcome::distantKindred) {
        appendKinJson(out, *result.kin);
        return;
    }
    const Division& division = result.division;
    const EstateSettlement* amounts = result.amounts ? &*result.amounts : nullptr;
    out += "{\"outcome\":\"settled\",\"denominator\":";
    appendNumber(out, division.denominator);
    out += ",\"sharers\":";
    appendLines(out, division, division.sharers(), 0, amounts);
    out += ",\"residuaries\":";
    appendLines(out, division, division.residuaries(), division.sharers().size(), amounts);
    if (division.awlApplied) {
        out += ",\"awl\":{\"before\":";
        appendNumber(out, division.denominatorBeforeAwl);
        out += ",\"after\":";
        appendNumber(out, division.denominator);
        out += '}';
    } else {
        out += ",\"awl\":null";
    }
    out += division.raddApplied ? ",\"radd\":true" : ",\"radd\":false";
    if (amounts) {
        out += ",\"remainder\":";
        appendHundredthsString(out, amounts->remainder);
        if (result.deductionsGiven) {
            appendEstateJson(out, *amounts);
        }
    }
    out += ",\"report\":";
    appendReportString(out, division);
    appendExplanationJson(out, result.explanation);
    out += '}';
}

void appendJsonError(std::string& out, std::string_view message) {
    out += "{\"outcome\":\"error\",\"message\":\"";
    appendUserText(out, message);
    out += "\"}";
}

} // namespace harzel::cli
