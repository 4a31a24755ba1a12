// SPDX-License-Identifier: GPL-3.0-or-later
// The options that take amounts out of the estate before the heirs share it:
// --funeral, --debts, --bequest and --heirs-consent, each beside --estate.
#pragma once

#include "EstateDeductions.h"
#include "OptionGroup.h"

namespace harzel::cli {

class DeductionOptions final : public OptionGroup {
public:
    // Each option needs `estate`, the option of the amount they come out of.
    explicit DeductionOptions(CLI::Option* estate) : estate_(estate) {}

    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) override;
    void applyTo(CommandLine& commandLine) const override;

private:
    CLI::Option* estate_;
    EstateDeductions deductions_;
};

} // namespace harzel::cli
