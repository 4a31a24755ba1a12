// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the bytes of a GEDCOM file: lines "level [@xref@] TAG [value]",
// CONC/CONT joined to the line above, UTF-8 with or without its byte order
// mark, CR LF, LF or CR line ends. A file in another character set (ANSEL,
// UTF-16...) is refused rather than misread; a line that breaks the form is
// refused with its number. Unknown tags and records are skipped.
#pragma once

#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <string_view>

namespace harzel::genealogy {

GedcomResult<Gedcom> readGedcom(std::string_view bytes);

} // namespace harzel::genealogy
