// SPDX-License-Identifier: GPL-3.0-or-later
// What every explanation must satisfy against the division it explains:
// checked by the tests, the fuzzers and the exhaustive sweep alike.
#pragma once

#include "harzel/Unit3.h"

#include <optional>
#include <string>

namespace harzel {

// The explanation agrees with the division it explains. Returns a description
// of the first disagreement, or nothing:
// - every entered class has a recorded decision;
// - a class with a line in the division is explained as a sharer or a
//   residuary heir (a sharer and residuary heir when it has both lines), a
//   class without one as excluded or left with nothing;
// - a sharer's fraction is the one its rule gave its slot;
// - a decision that names the classes behind it names at least one.
std::optional<std::string> brokenExplanation(const CalculationState& classified,
                                             const CalculationState& settled);

} // namespace harzel
