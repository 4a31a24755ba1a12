// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolOptions.h"

#include "CommandLine.h"

#include <CLI/CLI.hpp>

namespace harzel::cli {

void SchoolOptions::add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) {
    caseOptions.push_back(
        app.add_option("--school", school_,
                       "The school that divides: hanafi (default), shafii, maliki, hanbali, or "
                       "all for the four side by side")
            ->check(CLI::IsMember({"hanafi", "shafii", "maliki", "hanbali", "all"}))
            ->option_text("hanafi|shafii|maliki|hanbali|all")
            ->group(optionSection::school));
    caseOptions.push_back(app.add_flag("--classical", classical_,
                                       "The Maliki and Shafi'i classical view: the surplus and "
                                       "the distant kindred's part to the treasury")
                              ->group(optionSection::school));
}

void SchoolOptions::applyTo(CommandLine& commandLine) const {
    CaseInput& input = commandLine.input;
    input.allSchools = school_ == "all";
    input.school = {schoolOfCode(school_).value_or(School::hanafi), classical_};
}

} // namespace harzel::cli
