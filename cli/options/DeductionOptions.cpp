// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeductionOptions.h"

#include "CommandLine.h"

#include <CLI/CLI.hpp>

namespace harzel::cli {
namespace {

CLI::Option* addAmount(CLI::App& app, const std::string& name, std::optional<std::string>& amount,
                       const std::string& description) {
    return app
        .add_option_function<std::string>(
            name, [&amount](const std::string& text) { amount = text; }, description)
        ->option_text("AMOUNT");
}

} // namespace

void DeductionOptions::add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) {
    EstateDeductions& deductions = deductions_;
    const std::vector<CLI::Option*> options = {
        addAmount(app, "--funeral", deductions.funeral,
                  "Funeral costs (teçhiz ve tekfin), taken out of the estate first"),
        addAmount(app, "--debts", deductions.debts, "Debts, taken out after the funeral costs"),
        addAmount(app, "--bequest", deductions.bequest,
                  "Bequest (vasiyet), paid up to a third of what the debts leave"),
        app.add_flag_callback(
            "--heirs-consent", [&deductions] { deductions.heirsConsent = true; },
            "The heirs consent (icazet) to a bequest above a third"),
    };
    for (CLI::Option* option : options) {
        option->needs(estate_);
        caseOptions.push_back(option);
    }
}

void DeductionOptions::applyTo(CommandLine& commandLine) const {
    commandLine.input.deductions = deductions_;
}

} // namespace harzel::cli
