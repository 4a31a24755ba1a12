// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options for the distant kindred: --kin PATH=COUNT, as
// often as there are relatives, and --method muhammad|abu-yusuf.
#pragma once

#include "KinInput.h"

#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace harzel::cli {

class KinOptions {
public:
    // Adds both options to the app; each is also appended to caseOptions.
    void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions);

    // After parsing: the relatives and the method into the case.
    void applyTo(KinInput& kin) const;

private:
    std::vector<std::string> relatives_;
    std::string method_ = "muhammad";
};

} // namespace harzel::cli
