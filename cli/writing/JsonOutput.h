// SPDX-License-Identifier: GPL-3.0-or-later
// The result of one case as one JSON object on one line (no line end):
//
//   {"outcome":"settled","denominator":D,
//    "sharers":[{"label":L,"count":N,"share":S,"percent":"P"[,"amount":"A"]},...],
//    "residuaries":[...same...],"awl":{"before":B,"after":D} or null,
//    "radd":true|false[,"remainder":"R"[,"estate":{...}]],
//    "report":"<report, CR LF line ends>",
//    "explanation":[...],"notes":[...]}       (see ExplanationOutput.h)
//   {"outcome":"distantKindred",...}: see KinOutput.h
//   {"outcome":"error","message":"<the message with its closing period>"}
//
// "share" is each person's numerator over "denominator"; "percent" is that
// share in percent with two decimals, rounded half up, as a string; amounts
// are decimal strings with two decimals, written only when an estate is given;
// "estate" (EstateOutput.h) only when deductions are given beside it.
#pragma once

#include "CaseResult.h"

#include <string>
#include <string_view>

namespace harzel::cli {

class RecordJsonCache;

// A batch passes the explanation records it has written before
// (RecordJsonCache.h).
void appendJson(std::string& out, const CaseResult& result, RecordJsonCache* records = nullptr);

// {"outcome":"error","message":"<message><closing>"}: the closing is the
// program's own (a period), which needs no escape.
void appendJsonError(std::string& out, std::string_view message, std::string_view closing = {});

// ,"amount":"A": each person's amount on the division's line at `line`,
// when the case was given an estate.
void appendLineAmountJson(std::string& out, const CaseResult& result, std::size_t line);

// The report of a division as a JSON string, its lines ended with CR LF.
void appendReportJson(std::string& out, const Division& division);

// ,"remainder":"R" (and ,"treasury":"T" for the distant kindred) and the
// "estate" member, when the case was given an estate.
void appendAmountsJson(std::string& out, const CaseResult& result);

} // namespace harzel::cli
