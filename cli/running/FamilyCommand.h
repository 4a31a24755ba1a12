// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --family FILE: reads the tree (standard input for "-"), divides
// it by the law asked for and prints the result as text or JSON. A refused
// tree or amount ends with exit code 2, its message on standard error.
#pragma once

#include "CommandLine.h"

#include <iosfwd>

namespace harzel::cli {

int runFamilyCommand(const CommandLine& commandLine, std::istream& in, std::ostream& out);

} // namespace harzel::cli
