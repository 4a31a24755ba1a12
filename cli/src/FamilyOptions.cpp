// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyOptions.h"

#include <CLI/CLI.hpp>
#include <map>

namespace harzel::cli {

CLI::Option* addFamilyOptions(CLI::App& app, FamilyRequest& request) {
    CLI::Option* family =
        app.add_option_function<std::string>(
               "--family", [&request](const std::string& path) { request.file = path; },
               "Divide the family tree in FILE (JSON; '-' reads standard input) instead of the "
               "heir counts")
            ->option_text("FILE")
            ->group("Family tree");
    const std::map<std::string, FamilyLaw> laws = {
        {"medeni", FamilyLaw::medeni}, {"hanafi", FamilyLaw::hanafi}, {"both", FamilyLaw::both}};
    app.add_option("--law", request.law,
                   "The law the tree is divided by: medeni (the Turkish Civil Code, default), "
                   "hanafi, or both side by side")
        ->transform(CLI::CheckedTransformer(laws))
        ->option_text("medeni|hanafi|both")
        ->needs(family)
        ->group("Family tree");
    return family;
}

} // namespace harzel::cli
