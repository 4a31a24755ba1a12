// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --gedcom FILE [--deceased XREF]: reads a GEDCOM file (standard
// input for "-"). Without --deceased it lists the persons to pick the
// deceased from, the dead first; with it, it prints the file's persons and
// unions around him as the document --family reads (a later death in the
// file is a date there, and divided), and on standard error the persons the
// tree around him has no place for, what to check and why each relative
// takes nothing; with --json one object holds the document ("document") and
// those lists ("unplaced", "notes", "takingNothing", and "refusal" when the
// family cannot be divided as it stands). A file or xref that is refused
// ends with exit code 2, its message on standard error (with --json also as
// {"outcome":"error","message":...} on standard output).
#pragma once

#include "GedcomOptions.h"

#include <iosfwd>

namespace harzel::cli {

int runGedcomCommand(const GedcomRequest& request, bool json, std::istream& in, std::ostream& out,
                     std::ostream& err);

} // namespace harzel::cli
