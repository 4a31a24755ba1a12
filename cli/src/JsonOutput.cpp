// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include "EstateOutput.h"
#include "ExplanationOutput.h"
#include "JsonText.h"
#include "KeptTexts.h"
#include "KinOutput.h"
#include "harzel/Report.h"

namespace harzel::cli {
namespace {

// The lines of "sharers" or "residuaries"; `lines` is a part of the
// division's lines starting at `first`, where the amounts and the kept
// texts (none when the batch keeps none) are found.
void appendLines(std::string& out, const CaseResult& result, std::span<const DivisionLine> lines,
                 std::size_t first, std::span<const LineTexts* const> kept) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) {
            out += ',';
        }
        if (kept.empty()) {
            composeLineJson(out, lines[i], result.division.denominator);
        } else {
            out += kept[first + i]->json;
        }
        appendLineAmountJson(out, result, first + i);
        out += '}';
    }
    out += ']';
}

// The report, with each person's line copied from the kept texts when there
// are any.
void appendReportJson(std::string& out, const Division& division,
                      std::span<const LineTexts* const> kept) {
    out += '"';
    for (const ReportRecord& record : ReportRecords(division)) {
        if (record.kind == ReportRecordKind::person && !kept.empty()) {
            out += kept[static_cast<std::size_t>(record.line)]->report;
        } else {
            appendEscapedBy(out,
                            [&](std::string& text) { appendRecordText(text, division, record); });
        }
        out += "\\r\\n";
    }
    out += '"';
}

} // namespace

void appendLineAmountJson(std::string& out, const CaseResult& result, std::size_t line) {
    if (result.amounts) {
        out += ",\"amount\":";
        appendJsonAmount(out, result.amounts->lines[line].perPerson);
    }
}

void appendReportJson(std::string& out, const Division& division) {
    appendReportJson(out, division, {});
}

void appendAmountsJson(std::string& out, const CaseResult& result) {
    if (!result.amounts) {
        return;
    }
    out += ",\"remainder\":";
    appendJsonAmount(out, result.amounts->remainder);
    if (result.division.kin) {
        out += ",\"treasury\":";
        appendJsonAmount(out, result.amounts->treasury);
    }
    if (result.deductionsGiven) {
        appendEstateJson(out, *result.amounts);
    }
}

void appendJson(std::string& out, const CaseResult& result, KeptTexts* kept) {
    if (result.division.kin) {
        appendKinJson(out, result);
        return;
    }
    const Division& division = result.division;
    const std::span<const LineTexts* const> keptLines =
        kept ? kept->lines.textsOf(division) : std::span<const LineTexts* const>();
    out += "{\"outcome\":\"settled\",\"denominator\":";
    appendJsonNumber(out, division.denominator);
    out += ",\"sharers\":";
    appendLines(out, result, division.sharers(), 0, keptLines);
    out += ",\"residuaries\":";
    appendLines(out, result, division.residuaries(), division.sharers().size(), keptLines);
    if (division.awlApplied) {
        out += ",\"awl\":{\"before\":";
        appendJsonNumber(out, division.denominatorBeforeAwl);
        out += ",\"after\":";
        appendJsonNumber(out, division.denominator);
        out += '}';
    } else {
        out += ",\"awl\":null";
    }
    out += division.raddApplied ? ",\"radd\":true" : ",\"radd\":false";
    appendAmountsJson(out, result);
    out += ",\"report\":";
    appendReportJson(out, division, keptLines);
    if (result.explained) {
        appendExplanationJson(out, result.explanation, kept ? &kept->records : nullptr);
    }
    out += '}';
}

void appendJsonError(std::string& out, std::string_view message) {
    out += "{\"outcome\":\"error\",\"message\":\"";
    appendUserText(out, message);
    out += "\"}";
}

} // namespace harzel::cli
