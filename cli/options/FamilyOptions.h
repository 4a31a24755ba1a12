// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options for a family tree: --family FILE ("-" for
// standard input) and --law medeni|hanafi|both.
#pragma once

#include "OptionGroup.h"

#include <optional>
#include <string>

namespace harzel::cli {

enum class FamilyLaw { medeni, hanafi, both };

struct FamilyRequest {
    std::optional<std::string> file; // none: no family tree is divided
    FamilyLaw law = FamilyLaw::medeni;
};

class FamilyOptions final : public OptionGroup {
public:
    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) override;
    void applyTo(CommandLine& commandLine) const override;

    // --family, once added: the option that stands for the whole case.
    const CLI::Option* familyOption() const { return family_; }

private:
    FamilyRequest request_;
    CLI::Option* family_ = nullptr;
};

} // namespace harzel::cli
