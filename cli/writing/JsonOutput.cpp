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

void appendJson(std::string& out, const CaseResult& result, RecordJsonCache* records) {
    if (result.division.kin) {
        appendKinJson(out, result);
        return;
    }
    if (!result.explained) {
        appendSettledJson(out, result, true);
        return;
    }
    appendSettledJson(out, result, false);
    appendExplanationJson(out, result.explanation, records);
    out += '}';
}

void appendJsonError(std::string& out, std::string_view message, std::string_view closing) {
    constexpr std::string_view opening = "{\"outcome\":\"error\",\"message\":\"";
    constexpr std::string_view end = "\"}";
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
