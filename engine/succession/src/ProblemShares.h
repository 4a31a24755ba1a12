// SPDX-License-Identifier: GPL-3.0-or-later
// One problem of successive deaths divided by the program's own single-death
// division: each line's sihām per person over the problem's tashih.
#pragma once

#include "harzel/SuccessionLines.h"
#include "harzel/SuccessionRefusal.h"
#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <variant>

namespace harzel {

struct ProblemShares {
    std::int64_t base = 1;
    std::array<std::int64_t, successionLineCount> perPerson{}; // 0: nothing
};

// Divides problem `problem` (1-based, for the refusal) with the counts of its
// lines and its residuary class, on a state the caller lends. Refuses with
// household when the single-death division refuses the household and with
// no_heirs when it has no sharer or residuary.
std::variant<ProblemShares, SuccessionRefusal>
divideProblem(int problem, const std::array<std::int32_t, successionLineCount>& counts,
              int asabeClass, CalculationState& state);

} // namespace harzel
