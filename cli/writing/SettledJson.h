// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON of a division outside the distant kindred, from its opening brace
// through its report, written in one piece into room made for it: its keys
// and the report's words are fixed ASCII that needs no escape, so only the
// labels are looked at, once, where they stand in the output. A label that
// needs an escape (none of the engine's does) has the object written again
// with the labels and the report escaped.
#pragma once

#include "CaseResult.h"

#include <string>

namespace harzel::cli {

// Appends {"outcome":"settled",...,"report":"..." without the explanation,
// and the closing brace when `closed` (nothing follows the report).
void appendSettledJson(std::string& out, const CaseResult& result, bool closed);

} // namespace harzel::cli
