// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include "EstateOutput.h"
#include "ExplanationOutput.h"
#include "JsonText.h"
#include "KinOutput.h"
#include "SettledJson.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"

namespace harzel::cli {
namespace {

// The lines of "sharers" or "residuaries"; `lines` is a part of the
// division's lines starting at `first`, where the amounts are found.
void appendLines(std::string& out, const CaseResult& result, std::span<const DivisionLine> lines,
                 std::size_t first) {
    const Division& division = result.division;
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        out += i == 0 ? std::string_view("{\"label\":\"") : ",{\"label\":\"";
        appendEscaped(out, line.label);
        out += "\",\"count\":";
        appendJsonNumber(out, line.count);
        out += ",\"share\":";
        appendJsonNumber(out, line.share);
        out += ",\"percent\":";
        appendJsonAmount(out, percentHundredths(line.share, division.denominator));
        appendLineAmountJson(out, result, first + i);
        out += '}';
    }
    out += ']';
}

} // namespace

// Writes a case's result or an error as JSON, appended piece by piece to one string. appendJson
// picks the form: distant kindred first, then settled with or without an explanation. The amount
// writers start with a comma, so they must follow a member already written, and they add nothing
// when no estate was given.
void appendLineAmountJson(std::string& out, const CaseResult& result, std::size_t line) {
    if (result.amounts) {
        out += ",\"amount\":";
        appendJsonAmount(out, result.amounts->lines[line].perPerson);
    }
}

void appendReportJson(std::string& out, const Division& division) {
    out += '"';
    for (const ReportRecord& record : ReportRecords(division)) {
        appendEscapedBy(out, [&](std::string& text) { appendRecordText(text, division, record); });
        // Already in escaped form, so it is added outside appendEscapedBy, which would double the
        // backslashes.
        out += "\\r\\n";
    }
    out += '"';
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

namespace {

// The same as appendSettledJson, for a division whose labels need escapes.
void appendSettledJsonEscaping(std::string& out, const CaseResult& result) {
    const Division& division = result.division;
    out += "{\"outcome\":\"settled\",\"denominator\":";
    appendJsonNumber(out, division.denominator);
    out += ",\"sharers\":";
    appendLines(out, result, division.sharers(), 0);
    out += ",\"residuaries\":";
    appendLines(out, result, division.residuaries(), division.sharers().size());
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
    appendReportJson(out, division);
}

} // namespace

void appendJson(std::string& out, const CaseResult& result, RecordJsonCache* records) {
    if (result.division.kin) {
        appendKinJson(out, result);
        return;
    }
    if (!appendSettledJson(out, result)) {
        appendSettledJsonEscaping(out, result);
    }
    if (result.explained) {
        appendExplanationJson(out, result.explanation, records);
    }
    out += '}';
}

void appendJsonError(std::string& out, std::string_view message, std::string_view closing) {
    constexpr std::string_view opening = "{\"outcome\":\"error\",\"message\":\"";
    constexpr std::string_view end = "\"}";
    // The room is an upper limit: a message of 10 bytes with no closing gets 30 + 76 + 0 + 2 = 108
    // bytes.
    writeWithRoom(out, opening.size() + userTextRoom(message.size()) + closing.size() + end.size(),
                  [&](TextCursor cursor) {
                      cursor.put(opening);
                      cursor = writeUserText(cursor, message);
                      cursor.put(closing);
                      cursor.put(end);
                      return cursor;
                  });
}

} // namespace harzel::cli
