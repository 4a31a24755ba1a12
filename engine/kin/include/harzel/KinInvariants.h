// SPDX-License-Identifier: GPL-3.0-or-later
// What every division among the distant kindred must satisfy: checked by the
// tests and the calculation fuzzer.
#pragma once

#include "harzel/KinDivision.h"

#include <optional>
#include <string>

namespace harzel {

// Returns a description of the first broken invariant of `division`, the
// result of divideDistantKindred for `kinCase`, or nothing:
// - the denominator is positive, every share at least 0, and the lines
//   match the entries in order, with their counts;
// - the persons' shares add up to the denominator (to 0 for the treasury);
// - the spouse keeps the full half or fourth beside kin, everything without;
// - nobody outside the nearest class present is paid, and the farther ones
//   are marked CLASS; a line with nobody on it is marked ABSENT;
// - a paid line has no reason, an unpaid line with persons has one.
// - the division is marked as one of the distant kindred, with the case's
//   method.
std::optional<std::string> brokenKinInvariant(const KinCase& kinCase, const Division& division);

} // namespace harzel
