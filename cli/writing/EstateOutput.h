// SPDX-License-Identifier: GPL-3.0-or-later
// The settlement's figures beside the division, shown when the funeral costs,
// the debts, the bequest or the heirs' consent were given:
//
// as text, before the report, one "caption  amount" line per figure in the
// order of the law (what was paid of the funeral costs and the debts only
// when they exceed the estate) and the note, if any, with its closing period;
//
// as JSON, the member
//   "estate":{"gross":"G","funeral":"F","funeralPaid":"FP","debts":"D",
//             "debtsPaid":"DP","bequestAsked":"B","bequestPaid":"P","net":"N",
//             "divided":"V","remainder":"R","note":"<note.>" or null}
// with the amounts as they were entered, what was paid of each deduction, and
// what the heirs share ("divided", the text's "Vârislere kalan").
#pragma once

#include "harzel/EstateSettlement.h"
#include "harzel/TextCursor.h"

#include <string>

namespace harzel::cli {

void appendEstateText(std::string& out, const EstateSettlement& settlement);

// Appends ,"estate":{...} to an object being written.
void appendEstateJson(std::string& out, const EstateSettlement& settlement);

// The same into room made beforehand: at most estateJsonRoom bytes.
TextCursor writeEstateJson(TextCursor out, const EstateSettlement& settlement);
std::size_t estateJsonRoom(const EstateSettlement& settlement);

} // namespace harzel::cli
