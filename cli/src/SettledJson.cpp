// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettledJson.h"

#include "EstateOutput.h"
#include "JsonText.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"
#include "harzel/TextCursor.h"

#include <string_view>

namespace harzel::cli {
namespace {

// The report's CR LF inside a JSON string.
constexpr std::string_view escapedLineEnd = "\\r\\n";

// The fixed parts of a line of "sharers" or "residuaries".
constexpr std::string_view labelKey = "{\"label\":\"";
constexpr std::string_view countKey = "\",\"count\":";
constexpr std::string_view shareKey = ",\"share\":";
constexpr std::string_view percentKey = ",\"percent\":\"";
constexpr std::string_view amountKey = "\",\"amount\":\"";
constexpr std::string_view lineEnd = "\"}";

constexpr std::size_t lineRoom = 1 + labelKey.size() + countKey.size() + shareKey.size() +
                                 percentKey.size() + amountKey.size() + lineEnd.size() +
                                 2 * decimalRoom + 2 * hundredthsRoom;

constexpr std::string_view opening = "{\"outcome\":\"settled\",\"denominator\":";
constexpr std::string_view sharersKey = ",\"sharers\":[";
constexpr std::string_view residuariesKey = "],\"residuaries\":[";
constexpr std::string_view awlBeforeKey = "],\"awl\":{\"before\":";
constexpr std::string_view awlAfterKey = ",\"after\":";
constexpr std::string_view noAwl = "],\"awl\":null";
constexpr std::string_view raddTrue = ",\"radd\":true";
constexpr std::string_view raddFalse = ",\"radd\":false";
constexpr std::string_view remainderKey = ",\"remainder\":\"";
constexpr std::string_view reportKey = ",\"report\":\"";

// Everything but the lines, the estate's figures and the report; and the
// sixteen bytes a label's look may read past it.
constexpr std::size_t fixedRoom = opening.size() + decimalRoom + sharersKey.size() +
                                  residuariesKey.size() + awlBeforeKey.size() + awlAfterKey.size() +
                                  2 * decimalRoom + 1 + raddFalse.size() + remainderKey.size() +
                                  hundredthsRoom + 1 + reportKey.size() + 1 + 16;

std::size_t roomOf(const CaseResult& result) {
    const Division& division = result.division;
    std::size_t room = fixedRoom + settledReportRoom(division, escapedLineEnd.size());
    for (const DivisionLine& line : division.lines()) {
        room += lineRoom + line.label.size();
    }
    if (result.amounts && result.deductionsGiven) {
        room += estateJsonRoom(*result.amounts);
    }
    return room;
}

// The lines of "sharers" or "residuaries" after the opening bracket;
// `lines` is a part of the division's lines starting at `first`, where the
// amounts are found. plain turns false when a label needs an escape.
TextCursor writeLines(TextCursor out, const CaseResult& result, std::span<const DivisionLine> lines,
                      std::size_t first, bool& plain) {
    const std::int64_t denominator = result.division.denominator;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        if (i > 0) {
            out.put(',');
        }
        out.put(labelKey);
        const char* const label = out.at();
        out.put(line.label);
        if (!isPlainPadded(label, line.label.size())) {
            plain = false;
            return out;
        }
        out.put(countKey);
        out.putDecimal(line.count);
        out.put(shareKey);
        out.putDecimal(line.share);
        out.put(percentKey);
        out.putHundredths(percentHundredths(line.share, denominator));
        if (result.amounts) {
            out.put(amountKey);
            out.putHundredths(result.amounts->lines[first + i].perPerson);
        }
        out.put(lineEnd);
    }
    return out;
}

TextCursor writeSettledJson(TextCursor out, const CaseResult& result, bool& plain) {
    const Division& division = result.division;
    out.put(opening);
    out.putDecimal(division.denominator);
    out.put(sharersKey);
    out = writeLines(out, result, division.sharers(), 0, plain);
    if (!plain) {
        return out;
    }
    out.put(residuariesKey);
    out = writeLines(out, result, division.residuaries(), division.sharers().size(), plain);
    if (!plain) {
        return out;
    }
    if (division.awlApplied) {
        out.put(awlBeforeKey);
        out.putDecimal(division.denominatorBeforeAwl);
        out.put(awlAfterKey);
        out.putDecimal(division.denominator);
        out.put('}');
    } else {
        out.put(noAwl);
    }
    out.put(division.raddApplied ? raddTrue : raddFalse);
    if (result.amounts) {
        out.put(remainderKey);
        out.putHundredths(result.amounts->remainder);
        out.put('"');
        if (result.deductionsGiven) {
            out = writeEstateJson(out, *result.amounts);
        }
    }
    // Every label has been looked at: nothing in the report needs an
    // escape but its line ends.
    out.put(reportKey);
    out = writeSettledReport(out, division, escapedLineEnd);
    out.put('"');
    return out;
}

} // namespace

bool appendSettledJson(std::string& out, const CaseResult& result) {
    const std::size_t from = out.size();
    bool plain = true;
    writeWithRoom(out, roomOf(result),
                  [&](TextCursor cursor) { return writeSettledJson(cursor, result, plain); });
    if (!plain) {
        out.resize(from);
    }
    return plain;
}

} // namespace harzel::cli
