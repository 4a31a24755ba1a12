// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the bytes of a GEDCOM file: lines "level [@xref@] TAG [value]",
// CONC/CONT joined to the line above, CR LF, LF or CR line ends, in every
// character set genealogy programs write (UTF-8 with or without its byte
// order mark, ASCII, ANSEL, ANSI, IBMPC, MACINTOSH, LATIN1, UTF-16 and
// UNICODE). What breaks the standard but leaves no doubt is read and listed
// in Gedcom::warnings with its line; a line that is no line refuses the
// file with its number. Unknown tags and records are skipped.
#pragma once

#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <string_view>

namespace harzel::genealogy {

struct GedcomReadOptions {
    // The file is Turkish though its header may not say so ("1 LANG
    // Turkish" says it): ANSI is read as Windows-1254, IBMPC as code page
    // 857, where ş, ğ and İ are.
    bool turkish = false;
};

GedcomResult<Gedcom> readGedcom(std::string_view bytes, const GedcomReadOptions& options = {});

} // namespace harzel::genealogy
