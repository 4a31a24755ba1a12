// SPDX-License-Identifier: GPL-3.0-or-later
// Successive deaths as JSON:
//   {"problems": [{"heirs": {"husband": 1, "daughters": 1, "mother": 1}},
//                 {"deceased": "1.husband.1", "heirs": {"wives": 1},
//                  "asabe": 3, "asabeCount": 1, "same": {"mother.1": "1.mother.1"}}]}
// Counts are whole numbers; "asabe" is 1..20 or null. A batch line may add
// "estate", "funeral", "debts", "bequest" and "heirsConsent" as a single case
// does. The reader records what it finds, faults of shape included, and
// leaves every check of the succession to the engine.
#pragma once

#include "EstateDeductions.h"
#include "harzel/SuccessionInput.h"

#include <optional>
#include <string>
#include <string_view>

namespace harzel::cli {

struct SuccessiveCase {
    SuccessionInput succession;
    std::optional<std::string> estate; // a batch line's estate, as written
    EstateDeductions deductions;
    // Why a batch line's estate or deductions are refused, in the words of a
    // single case and without the closing period; empty when they are read.
    std::string refusal;
    bool explain = false; // a batch line's "explain": true
};

// Whether a batch line is successive deaths: it has the key "problems".
bool isSuccessiveLine(std::string_view line);

// Reads the text. With estateKeys the estate and its deductions are read too
// (a batch line); a value of the wrong shape for them stops the reading with
// its refusal, as for a single case.
SuccessiveCase readSuccessive(std::string_view text, bool estateKeys);

} // namespace harzel::cli
