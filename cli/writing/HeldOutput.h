// SPDX-License-Identifier: GPL-3.0-or-later
// A division that waits on an heir not yet known, as text and as one JSON
// object on one line (no line end):
//
//   {"outcome":"reserved","heir":{"kind":K,"place":P|null,"class":C|null,"view":V|null
//                                 [,"person":ID]},
//    "denominator":D,
//    "now":[{"label":L,"class":C|null,"count":N,"share":S,"percent":"P"[,"amount":"A"]},...],
//    "reserve":R[,"reserveAmount":"A","remainder":"R"[,"estate":{...}]],
//    "paidBy":"asMale"|"asFemale"|null,
//    "outcomes":[{"when":W,"text":T,"scale":M,"shares":[{"label","count","share"},...],
//                 "division":{a case's result, see JsonOutput.h}},...],
//    "report":"<the held report, CR LF line ends>","notes":[...]}
//
// In a family the heir not yet known is a person ("person": his id or place)
// and each line of "now" and of an outcome's "shares" one person, with his
// "key" after "class" (null).
// "now", "reserve" and each outcome's "shares" are over "denominator"; an
// outcome's own division is over its own denominator, which times "scale"
// is "denominator".
#pragma once

#include "harzel/EstateSettlement.h"
#include "harzel/HeldDivision.h"

#include <optional>
#include <string>

namespace harzel::cli {

// Each outcome's division carries its explanation when `explained`, as a
// case's result does.
void appendHeldJson(std::string& out, const HeldDivision& division,
                    const std::optional<EstateSettlement>& amounts, bool deductionsGiven,
                    bool explained = true);

// The held report with LF line ends; with an estate, each person's amount
// paid now and the amount kept back after the table of what is paid now.
void appendHeldText(std::string& out, const HeldDivision& division,
                    const std::optional<EstateSettlement>& amounts, bool deductionsGiven);

} // namespace harzel::cli
