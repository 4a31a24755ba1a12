// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --gedcom FILE [--deceased XREF]: reads a GEDCOM file (standard
// input for "-"). Without --deceased it lists the persons to pick the
// deceased from, the dead first; with it, it prints the family tree around
// him as the JSON --family reads, and on standard error the persons the tree
// has no place for and what to check. A file or xref that is refused ends
// with exit code 2, its message on standard error (with --json also as
// {"outcome":"error","message":...} on standard output).
#pragma once

#include "GedcomOptions.h"

#include <iosfwd>

namespace harzel::cli {

int runGedcomCommand(const GedcomRequest& request, bool json, std::istream& in, std::ostream& out,
                     std::ostream& err);

} // namespace harzel::cli
