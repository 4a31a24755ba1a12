// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessiveOptions.h"

#include "CommandLine.h"

#include <CLI/CLI.hpp>

namespace harzel::cli {

void SuccessiveOptions::add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) {
    successive_ =
        app.add_option_function<std::string>(
               "--successive", [this](const std::string& path) { file_ = path; },
               "Heirs who died before the division (münâsaha): read the deaths as JSON from "
               "FILE (- for standard input) and print the combined table")
            ->option_text("FILE")
            ->group(optionSection::successive);
    caseOptions.push_back(successive_);
}

void SuccessiveOptions::applyTo(CommandLine& commandLine) const {
    commandLine.successive = file_;
}

} // namespace harzel::cli
