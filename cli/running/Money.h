// SPDX-License-Identifier: GPL-3.0-or-later
// The amounts of money on the command line and in a batch: read as a script
// writes them ("1250000" or "1250000.50") and refused in the command line's
// words.
#pragma once

#include "EstateDeductions.h"
#include "harzel/Amounts.h"
#include "harzel/Division.h"
#include "harzel/EstateSettlement.h"

#include <optional>
#include <string>
#include <string_view>

namespace harzel::cli {

// Reads the amount given for a field. Throws InputError for a malformed,
// negative or too large amount, e.g. "The estate cannot be negative: '-1'".
Kurus readAmountOption(std::string_view text, AmountField field);

// The estate and what is taken out of it, read in the order of the law:
// the first amount refused is the one reported.
EstateFigures readFigures(std::string_view estate, const EstateDeductions& deductions);

// The same readings without throwing: the refusal's message is appended to
// `refusal` and nothing, or false, is returned.
std::optional<Kurus> amountOrRefuse(std::string_view text, AmountField field, std::string& refusal);
bool readFiguresOrRefuse(std::string_view estate, const EstateDeductions& deductions,
                         EstateFigures& figures, std::string& refusal);

} // namespace harzel::cli
