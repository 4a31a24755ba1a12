// Why each heir takes what it takes, as the command line writes it: sentences
// after the report, or the "explanation" and "notes" members of a JSON result.
#pragma once

#include "harzel/Unit3.h"

#include <string>

namespace harzel::cli {

// A blank line, then one sentence per entered class and one per case note,
// each on a line of its own. `settled` is a state settled for the report.
void appendExplanationText(std::string& out, const CalculationState& settled);

// ,"explanation":[{"class":C,"caption":T,"count":N,"status":S,"fraction":F,
//   "reason":R,"by":[C,...],"text":X,"source":Q},...],"notes":[{"note":K,"text":X},...]
// "fraction" and "source" are null where the ruling has none.
void appendExplanationJson(std::string& out, const CalculationState& settled);

} // namespace harzel::cli
