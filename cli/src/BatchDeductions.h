// SPDX-License-Identifier: GPL-3.0-or-later
// The members of a batch line that take amounts out of the estate:
// "funeral", "debts" and "bequest" (strings or numbers, as the options of the
// same names) and "heirsConsent" (true or false).
#pragma once

#include "EstateDeductions.h"

#include <simdjson.h>
#include <string_view>

namespace harzel::cli::batch {

// Reads the member into deductions if its key is one of these; returns
// whether it was. Throws InputError for a value of the wrong shape.
bool readDeduction(std::string_view key, simdjson::ondemand::value& value,
                   EstateDeductions& deductions);

// Throws InputError when deductions are given without an estate.
void requireEstateForDeductions(bool estateGiven, const EstateDeductions& deductions);

} // namespace harzel::cli::batch
