// SPDX-License-Identifier: GPL-3.0-or-later
// The options of one concern of a case (what is taken out of the estate, the
// distant kindred, a family tree, and each concern to come): added to the command line beside
// the heirs, and written into the case once the whole command line is read.
#pragma once

#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace harzel::cli {

struct CommandLine;

class OptionGroup {
public:
    OptionGroup() = default;
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;
    virtual ~OptionGroup() = default;

    // Adds the group's options to the app; each is also appended to
    // caseOptions, the options a batch refuses.
    virtual void add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) = 0;

    // After parsing: what the options gave, into the command line's case.
    virtual void applyTo(CommandLine& commandLine) const = 0;
};

} // namespace harzel::cli
