// SPDX-License-Identifier: GPL-3.0-or-later
// The members of a batch line that take amounts out of the estate:
// "funeral", "debts" and "bequest" (strings or numbers, as the options of the
// same names) and "heirsConsent" (true or false).
#pragma once

#include "EstateDeductions.h"

#include <simdjson.h>
#include <string_view>

namespace harzel::cli::batch {

class LineRefusal;

enum class DeductionRead {
    other,   // the key is not one of these
    read,    // the member is read into the deductions
    refused, // its value has the wrong shape: the refusal says so
};

// Reads the member into deductions if its key is one of these.
DeductionRead readDeduction(std::string_view key, simdjson::ondemand::value& value,
                            EstateDeductions& deductions, LineRefusal& refusal);

// Refuses deductions given without an estate; returns whether they are not.
bool estateBesideDeductions(bool estateGiven, const EstateDeductions& deductions,
                            LineRefusal& refusal);

} // namespace harzel::cli::batch
