// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettledJson.h"

#include "EstateOutput.h"
#include "JsonOutput.h"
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
constexpr std::string_view reportKey = ",\"report\":";

// Everything but the lines, the estate's figures and the report (its two
// quotes and the closing brace); and the sixteen bytes a label's look may
// read past it.
constexpr std::size_t fixedRoom = opening.size() + decimalRoom + sharersKey.size() +
                                  residuariesKey.size() + awlBeforeKey.size() + awlAfterKey.size() +
                                  2 * decimalRoom + 1 + raddFalse.size() + remainderKey.size() +
                                  hundredthsRoom + 1 + reportKey.size() + 2 + 1 + 16;

// How the labels are written: copied, and looked at where they stand (false
// when one needs an escape), or escaped.
enum class Labels { plain, escaped };

// The room for all but the report, and the report's room when the labels are
// plain; an escaped label takes six times its bytes at most.
std::size_t roomOf(const CaseResult& result, Labels labels) {
    const Division& division = result.division;
    std::size_t room = fixedRoom;
    if (labels == Labels::plain) {
        room += settledReportRoomBesideLabels(division.lines().size(), escapedLineEnd.size());
    }
    // A plain label is written twice, in its line and in the report.
    const std::size_t labelRoom = labels == Labels::plain ? 2 : escapedRoom(1);
    for (const DivisionLine& line : division.lines()) {
        room += lineRoom + labelRoom * line.label.size();
    }
    if (result.amounts && result.deductionsGiven) {
        room += estateJsonRoom(*result.amounts);
    }
    return room;
}

// The lines of "sharers", the key of "residuaries" and their lines, after
// the opening bracket of the sharers: in one pass over the division's lines,
// where the amounts are found at the same places. plain turns false when a
// label copied needs an escape.
template <Labels labels>
TextCursor writeLines(TextCursor out, const CaseResult& result, bool& plain) {
    const Division& division = result.division;
    const std::span<const DivisionLine> lines = division.lines();
    const std::size_t sharerCount = division.sharers().size();
    const std::int64_t denominator = division.denominator;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        if (i == sharerCount) {
            out.put(residuariesKey);
        } else if (i > 0) {
            out.put(',');
        }
        out.put(labelKey);
        if constexpr (labels == Labels::escaped) {
            out = writeEscaped(out, line.label);
        } else {
            const char* const label = out.at();
            out.put(line.label);
            if (!isPlainPadded(label, line.label.size())) {
                plain = false;
                return out;
            }
        }
        out.put(countKey);
        out.putDecimal(line.count);
        out.put(shareKey);
        out.putDecimal(line.share);
        out.put(percentKey);
        out.putHundredths(percentHundredths(line.share, denominator));
        if (result.amounts) {
            out.put(amountKey);
            out.putHundredths(result.amounts->lines[i].perPerson);
        }
        out.put(lineEnd);
    }
    if (sharerCount == lines.size()) {
        out.put(residuariesKey);
    }
    return out;
}

// All but the report, through the key of the report.
template <Labels labels>
TextCursor writeAllButReport(TextCursor out, const CaseResult& result, bool& plain) {
    const Division& division = result.division;
    out.put(opening);
    out.putDecimal(division.denominator);
    out.put(sharersKey);
    out = writeLines<labels>(out, result, plain);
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
    out.put(reportKey);
    return out;
}

} // namespace

void appendSettledJson(std::string& out, const CaseResult& result, bool closed) {
    const std::size_t from = out.size();
    bool plain = true;
    writeWithRoom(out, roomOf(result, Labels::plain), [&](TextCursor cursor) {
        cursor = writeAllButReport<Labels::plain>(cursor, result, plain);
        if (plain) {
            // Every label has been looked at: nothing in the report needs
            // an escape but its line ends.
            cursor.put('"');
            cursor = writeSettledReport(cursor, result.division, escapedLineEnd);
            cursor.put('"');
            if (closed) {
                cursor.put('}');
            }
        }
        return cursor;
    });
    if (plain) {
        return;
    }
    // A label needs an escape: written again with the labels escaped, and
    // the report escaped after its text is written.
    out.resize(from);
    plain = true; // escaped, every label is written
    writeWithRoom(out, roomOf(result, Labels::escaped), [&](TextCursor cursor) {
        return writeAllButReport<Labels::escaped>(cursor, result, plain);
    });
    appendReportJson(out, result.division);
    if (closed) {
        out += '}';
    }
}

} // namespace harzel::cli
