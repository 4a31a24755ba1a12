// SPDX-License-Identifier: GPL-3.0-or-later
// A case of the distant kindred as JSON:
//
//   {"outcome":"distantKindred","message":<greeting>,
//    "distantKindred":{"result":"division"|"raddToSpouse"|"treasury",
//      "method":"muhammad"|"abuYusuf","denominator":D,
//      "spouse":{"label":L,"count":N,"share":S[,"amount":"A"]} or null,
//      "kin":[{"path":P,"label":L,"class":C,"count":N,"share":S,
//              "reason":null|"CLASS"|...[,"amount":"A"]},...],
//      "report":"<report, CR LF line ends>"}
//    [,"remainder":"R","treasury":"T"[,"estate":{...}]],
//    "explanation":[{"label":L,"path":P or null,"text":X},...],
//    "notes":[{"note":"distantKindred"|"raddToSpouse"|"treasury","text":X}]}
//
// Shares are per person over "denominator"; amounts, the remainder and what
// goes to the treasury only when an estate is given ("estate", EstateOutput.h,
// only beside deductions). A refused case is
// {"outcome":"error","code":<code>,"message":<message>} when the distant
// kindred refuse it, and {"outcome":"error","message":...} otherwise.
#pragma once

#include "CaseResult.h"
#include "JsonOutput.h"
#include "harzel/Errors.h"

#include <string>
#include <string_view>

namespace harzel::cli {

void appendKinJson(std::string& out, const CaseResult& result);

// The error object of the distant kindred's refusal, with its code.
void appendKinJsonError(std::string& out, std::string_view code, std::string_view message);

// The error object of a refused case: its message, closed with a period, and
// the distant kindred's code when they refuse it (empty otherwise). Inline:
// a batch refusing many lines pays no call for the choice.
inline void appendJsonRefusal(std::string& out, std::string_view code, std::string_view message) {
    if (code.empty()) {
        appendJsonError(out, message);
    } else {
        appendKinJsonError(out, code, message);
    }
}

// The same for a refusal thrown, its message without the period
// (KinRefusedError carries the code).
void appendJsonRefusal(std::string& out, const CalculationError& error);

} // namespace harzel::cli
