// The settlement's figures beside the division, shown when the funeral costs,
// the debts, the bequest or the heirs' consent were given:
//
// as text, before the report, one "caption  amount" line per figure in the
// order of the law and the note, if any, with its closing period;
//
// as JSON, the member
//   "estate":{"gross":"G","funeral":"F","debts":"D","bequestAsked":"B",
//             "bequestPaid":"P","net":"N","remainder":"R","note":"<note.>" or null}
// with the amounts as they were entered ("funeral" and "debts" too when they
// exceed the estate) and what was paid of the bequest.
#pragma once

#include "harzel/EstateSettlement.h"

#include <string>

namespace harzel::cli {

void appendEstateText(std::string& out, const EstateSettlement& settlement);

// Appends ,"estate":{...} to an object being written.
void appendEstateJson(std::string& out, const EstateSettlement& settlement);

} // namespace harzel::cli
