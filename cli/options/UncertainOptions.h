// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options for an heir not yet known: --unborn [PLACE] (a
// child in the womb, the deceased's own unless a place is named),
// --missing CLASS (one of that class's persons is missing) and
// --hermaphrodite PLACE, with --hermaphrodite-view; one of the three a case.
#pragma once

#include "OptionGroup.h"

#include <string>
#include <vector>

namespace harzel::cli {

class UncertainOptions final : public OptionGroup {
public:
    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) override;
    void applyTo(CommandLine& commandLine) const override;

private:
    CLI::Option* unborn_ = nullptr;
    CLI::Option* missing_ = nullptr;
    CLI::Option* hermaphrodite_ = nullptr;
    std::string unbornPlace_;
    std::string missingClass_;
    std::string hermaphroditePlace_;
    std::string view_ = "abu-hanifa";
};

} // namespace harzel::cli
