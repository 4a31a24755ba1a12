// SPDX-License-Identifier: GPL-3.0-or-later
// Why each heir takes what it takes, as the command line writes it: sentences
// after the report, or the "explanation" and "notes" members of a JSON result.
#pragma once

#include "harzel/Division.h"
#include "harzel/Explanation.h"

#include <string>

namespace harzel::cli {

class RecordJsonCache;

// A blank line, then one sentence per entered class and one per case note,
// each on a line of its own.
void appendExplanationText(std::string& out, const Explanation& explanation);

// The same for a division among the distant kindred: a sentence per line,
// then the note on the case.
void appendKinExplanationText(std::string& out, const Division& division);

// ,"explanation":[{"class":C,"caption":T,"count":N,"status":S,"fraction":F,
//   "reason":R,"by":[C,...],"text":X,"source":Q},...],"notes":[{"note":K,"text":X},...]
// "fraction" and "source" are null where the ruling has none. A batch passes
// the records it has written before, to copy those that come again.
void appendExplanationJson(std::string& out, const Explanation& explanation,
                           RecordJsonCache* records = nullptr);

} // namespace harzel::cli
