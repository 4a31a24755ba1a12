// SPDX-License-Identifier: GPL-3.0-or-later
// Which heirs inherit, which are excluded, which take a fixed share and which
// take the residue.
#pragma once

#include "harzel/HeirClasses.h"
#include "harzel/Refusal.h"
#include "harzel/Unit3.h"

namespace harzel {

// Resets the state, reads the 22 entries in reading order and runs the share
// rules. Stops at the first entry that is not a whole number
// (ConversionError), is below zero (NegativeCountError) or holds more persons
// than its class can (TooManyPersonsError), or at the wives beside a husband
// (HusbandAndWivesError): the counts read before it keep their values, and
// no rule runs. Throws CountsTooLargeError
// when a total of counts leaves the 32-bit range.
void classifyHeirs(CalculationState& state, const HeirEntries& entries);

// The same, returning the refusal instead of throwing it (CountsTooLargeError,
// which no real household reaches, is still thrown).
Refused classifyHeirsOrRefuse(CalculationState& state, const HeirEntries& entries);

} // namespace harzel
