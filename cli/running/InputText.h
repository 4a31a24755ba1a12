// SPDX-License-Identifier: GPL-3.0-or-later
// The whole text of an input file named on the command line, "-" for
// standard input; a file that cannot be read ends the program through
// StreamError (exit code 74).
#pragma once

#include <iosfwd>
#include <string>

namespace harzel::cli {

// `what` names the input in the message when standard input fails: "the
// GEDCOM file".
std::string readInputText(const std::string& path, std::istream& in, const std::string& what);

} // namespace harzel::cli
