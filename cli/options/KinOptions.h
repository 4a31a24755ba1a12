// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options for the distant kindred: --kin PATH=COUNT, as
// often as there are relatives, and --method muhammad|abu-yusuf.
#pragma once

#include "OptionGroup.h"

#include <string>
#include <vector>

namespace harzel::cli {

class KinOptions final : public OptionGroup {
public:
    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) override;
    void applyTo(CommandLine& commandLine) const override;

private:
    std::vector<std::string> relatives_;
    std::string method_ = "muhammad";
};

} // namespace harzel::cli
