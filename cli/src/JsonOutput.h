// The result of one case as one JSON object on one line (no line end):
//
//   {"outcome":"settled","denominator":D,
//    "sharers":[{"label":L,"count":N,"share":S,"percent":"P"[,"amount":"A"]},...],
//    "residuaries":[...same...],"awl":{"before":B,"after":D} or null,
//    "radd":true|false[,"remainder":"R"[,"estate":{...}]],
//    "report":"<report, CR LF line ends>","explanation":[...],"notes":[...]}
//    (the explanation: see ExplanationOutput.h)
//   {"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz."}
//   {"outcome":"error","message":"<the message with its closing period>"}
//
// "share" is each person's numerator over "denominator"; "percent" is that
// share in percent with two decimals, rounded half up, as a string; amounts
// are decimal strings with two decimals, written only when an estate is given;
// "estate" (EstateOutput.h) only when deductions are given beside it.
#pragma once

#include "CaseRun.h"

#include <string>
#include <string_view>

namespace harzel::cli {

void appendJson(std::string& out, const CalculationState& state, const CaseResult& result);

void appendJsonError(std::string& out, std::string_view message);

// Appends a text that the program makes itself as a JSON string: quoted, and
// escaped where needed.
void appendJsonString(std::string& out, std::string_view text);

} // namespace harzel::cli
