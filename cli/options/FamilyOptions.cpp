// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyOptions.h"

#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <map>

namespace harzel::cli {

void FamilyOptions::add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) {
    family_ = app.add_option_function<std::string>(
                     "--family", [this](const std::string& path) { request_.file = path; },
                     "Divide the family tree in FILE (JSON; '-' reads standard input) instead "
                     "of the heir counts")
                  ->option_text("FILE")
                  ->group(optionSection::family);
    const std::map<std::string, FamilyLaw> laws = {
        {"medeni", FamilyLaw::medeni}, {"hanafi", FamilyLaw::hanafi}, {"both", FamilyLaw::both}};
    app.add_option("--law", request_.law,
                   "The law the tree is divided by: medeni (the Turkish Civil Code, default), "
                   "hanafi, or both side by side")
        ->transform(CLI::CheckedTransformer(laws))
        ->option_text("medeni|hanafi|both")
        ->needs(family_)
        ->group(optionSection::family);
    caseOptions.push_back(family_);
}

void FamilyOptions::applyTo(CommandLine& commandLine) const {
    commandLine.family = request_;
}

} // namespace harzel::cli
