// One line of a batch: a JSON object such as
//   {"heirs": {"sons": "2", "wives": 1}, "asabe": 3, "asabeCount": "2", "estate": "1000"}
// whose heir keys are the engine's count names and whose every key may be left
// out. Heir counts and "asabeCount" are strings or numbers, handed to the
// engine as the text they were written with; "asabe" is 1..20 or null;
// "estate" is a string or a number.
#pragma once

#include "CaseInput.h"

#include <string_view>

namespace harzel::cli {

// Clears `input` and fills it from the line. Throws InputError for a line
// that is not such an object.
void readBatchLine(std::string_view line, CaseInput& input);

} // namespace harzel::cli
