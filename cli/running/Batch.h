// SPDX-License-Identifier: GPL-3.0-or-later
// Many cases in one run: JSON Lines in, one JSON result per line out, in the
// order of the input. A line with the key "problems" is successive deaths
// (SuccessiveInput.h), answered as --successive --json answers.
#pragma once

#include <iosfwd>

namespace harzel::cli {

// Reads cases until the input ends. A line that cannot be read or calculated
// gives an error object, and the batch goes on with the next line. Throws
// StreamError when the input cannot be read or the results cannot be written.
// The results carry the explanation when explainAll, or for a line that asks
// for it with "explain": true.
void runBatch(std::istream& in, std::ostream& out, bool explainAll = false);

} // namespace harzel::cli
