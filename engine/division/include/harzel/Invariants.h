// SPDX-License-Identifier: GPL-3.0-or-later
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
// - every printed line stands for an heir class;
// - radd leaves a spouse's fraction of the estate unchanged;
// - after 'awl every sharer keeps the proportion of its fraction.
std::optional<std::string> brokenInvariant(const CalculationState& classified,
                                           const CalculationState& settled);

} // namespace harzel
