// SPDX-License-Identifier: GPL-3.0-or-later
// The options of harzel-cli: one per heir class, the residuary answer, the
// estate and what is taken out of it, and the choice of output or batch.
#pragma once

#include "CaseInput.h"
#include "FamilyOptions.h"
#include "GedcomOptions.h"

#include <optional>

namespace harzel::cli {

struct CommandLine {
    CaseInput input;
    bool json = false;
    bool explain = false;
    bool batch = false;
    FamilyRequest family;                  // a family tree instead of the heir counts
    std::optional<std::string> successive; // the file of successive deaths, "-" for the input
    std::optional<GedcomRequest> gedcom;   // a GEDCOM file to read a family tree from
};

// The exit code of a command line that is not used.
inline constexpr int usageExitCode = 64;

// Reads the options into commandLine. Returns nullopt to go on, or the exit
// code to end with at once: 0 after printing the help or the version,
// usageExitCode after printing why the command line is not understood.
std::optional<int> parseCommandLine(int argc, const char* const* argv, CommandLine& commandLine);

} // namespace harzel::cli
