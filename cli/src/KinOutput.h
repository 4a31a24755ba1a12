// SPDX-License-Identifier: GPL-3.0-or-later
// A case of the distant kindred as the command line writes it:
//
// text: the greeting line, then the report, with LF line ends;
// JSON: {"outcome":"distantKindred","message":<greeting>,
//        "distantKindred":{"result":"division"|"raddToSpouse"|"treasury",
//          "method":"muhammad"|"abuYusuf","denominator":D,
//          "spouse":{"label":L,"count":N,"share":S} or null,
//          "kin":[{"path":P,"label":L,"class":C,"count":N,"share":S,
//                  "reason":null|"CLASS"|...},...],
//          "report":"<report, CR LF line ends>"}}
//
// Shares are per person over "denominator". A refused case is
// {"outcome":"error","code":<code>,"message":<message>} when the distant
// kindred refuse it, and {"outcome":"error","message":...} otherwise.
#pragma once

#include "harzel/Errors.h"
#include "harzel/KinDivision.h"

#include <string>

namespace harzel::cli {

void appendKinText(std::string& out, const KinDivision& division);

void appendKinJson(std::string& out, const KinDivision& division);

// The error object of a refused case, its message closed with a period.
void appendJsonRefusal(std::string& out, const CalculationError& error);

} // namespace harzel::cli
