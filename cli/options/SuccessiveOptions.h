// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's option for successive deaths (münâsaha): --successive
// FILE ("-" for standard input), the deaths in order with each household.
#pragma once

#include "OptionGroup.h"

#include <optional>
#include <string>

namespace harzel::cli {

class SuccessiveOptions final : public OptionGroup {
public:
    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) override;
    void applyTo(CommandLine& commandLine) const override;

    // --successive, once added: the option that stands for the whole case.
    const CLI::Option* successiveOption() const { return successive_; }

private:
    std::optional<std::string> file_;
    CLI::Option* successive_ = nullptr;
};

} // namespace harzel::cli
