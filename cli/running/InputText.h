// SPDX-License-Identifier: GPL-3.0-or-later
// The whole text of an input file named on the command line, "-" for
// standard input, read as the window reads its files (harzel/InputFile.h):
// a folder, a device or a file above its limit is not read. A file that
// cannot be read ends the program through StreamError (exit code 74).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace harzel::cli {

// `limit` is familyFileLimit or gedcomFileLimit.
std::string readInputText(const std::string& path, std::istream& in, std::size_t limit);

} // namespace harzel::cli
