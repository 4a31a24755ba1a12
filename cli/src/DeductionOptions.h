// The options that take amounts out of the estate before the heirs share it:
// --funeral, --debts, --bequest and --heirs-consent, each beside --estate.
#pragma once

#include "EstateDeductions.h"

#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace harzel::cli {

// Adds the options to the app, each written into `deductions` when given and
// each needing `estate`; returns them.
std::vector<CLI::Option*> addDeductionOptions(CLI::App& app, CLI::Option* estate,
                                              EstateDeductions& deductions);

} // namespace harzel::cli
