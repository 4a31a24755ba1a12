// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options for a family tree: --family FILE ("-" for
// standard input) and --law medeni|hanafi|both.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace harzel::cli {

enum class FamilyLaw { medeni, hanafi, both };

struct FamilyRequest {
    std::optional<std::string> file; // none: no family tree is divided
    FamilyLaw law = FamilyLaw::medeni;
};

// Adds --family and --law to the app, written into `request`; returns --family.
CLI::Option* addFamilyOptions(CLI::App& app, FamilyRequest& request);

} // namespace harzel::cli
