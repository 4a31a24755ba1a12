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

// The sections of --help, each a concern's options, named here once for the
// options that go in them and for the checks that ask where an option
// belongs. The options of no section (the estate, its deductions, the output
// and the batch) are listed first, under the options library's "Options".
namespace optionSection {
inline constexpr const char* heirs = "Heirs";
inline constexpr const char* residuary = "Residuary selection";
inline constexpr const char* kin = "Distant kindred";
inline constexpr const char* uncertain = "Heirs not yet known";
inline constexpr const char* school = "School";
inline constexpr const char* family = "Family tree";
inline constexpr const char* successive = "Successive deaths";
inline constexpr const char* gedcom = "GEDCOM import";
} // namespace optionSection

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
