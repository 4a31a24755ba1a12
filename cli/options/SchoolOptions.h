// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's choice of school: --school hanafi|shafii|maliki|hanbali|all
// (the Hanafi school by default) and --classical for the Maliki and Shafi'i
// classical view.
#pragma once

#include "OptionGroup.h"

#include <string>

namespace harzel::cli {

class SchoolOptions final : public OptionGroup {
public:
    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) override;
    void applyTo(CommandLine& commandLine) const override;

private:
    std::string school_ = "hanafi";
    bool classical_ = false;
};

} // namespace harzel::cli
