// What every settled division must satisfy, whatever the heirs: checked by the
// tests, the fuzzers and the exhaustive sweep alike.
#pragma once

#include "harzel/Unit3.h"

#include <optional>
#include <string>

namespace harzel {

// `classified` is the state as the classification (and the residuary answer)
// left it, `settled` the same state after settleForReport. Returns a
// description of the first broken invariant, or nothing:
// - the common denominator is positive;
// - every per-person share is a whole number and at least 0;
// - the persons' shares of every printed line add up to the denominator;
// - radd leaves a spouse's fraction of the estate unchanged;
// - after 'awl every sharer keeps the proportion of its fraction.
std::optional<std::string> brokenInvariant(const CalculationState& classified,
                                           const CalculationState& settled);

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
