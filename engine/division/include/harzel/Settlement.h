// SPDX-License-Identifier: GPL-3.0-or-later
// Brings every share over one common denominator: exact fit, 'awl, residue to
// the residuary heirs, or radd.
#pragma once

#include "harzel/Unit3.h"

#include <array>
#include <cstdint>

namespace harzel {

// Greatest common divisor of two non-negative integers; gcd(0, 0) = 0.
std::int32_t gcd(std::int32_t a, std::int32_t b);

// A spouse, the mother with her third and the father as the only residuary
// heir: settled with fixed values, the mother taking a third of what the
// spouse leaves.
bool isSpouseMotherFatherCase(const CalculationState& classified);

// Settles the classified state in place. Throws CountsTooLargeError when a
// share cannot be expressed over a 32-bit common denominator; the state is
// then only partly settled and must not be reported.
void settleEstate(CalculationState& state);

using SettlementWork = std::array<std::int32_t, sharerSlots + 1>;

// The general settlement; settleEstate calls it outside the spouse, mother and
// father case.
void settleShares(CalculationState& state, SettlementWork& work);

} // namespace harzel
