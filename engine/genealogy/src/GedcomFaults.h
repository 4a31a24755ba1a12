// SPDX-License-Identifier: GPL-3.0-or-later
// Every message a GEDCOM file is refused with, in one place.
#pragma once

#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace harzel::genealogy {

enum class GedcomFaultKind {
    empty,
    noLevel,
    firstLevel,
    levelJump,
    badXref,
    noTag,
    badTag,
    noXref,
    twiceDefined,
    unknownPerson,
    tooLarge,
    tooDeep,
};

// The fault with its message; `subject` fills the message's blank (a
// character set, a tag, an xref, the largest tree), where it has one; `from`/`to` the levels
// of a jump.
GedcomFault gedcomFault(GedcomFaultKind kind, std::size_t line, std::string_view subject = {},
                        int from = 0, int to = 0);

// What the reader read but tells the user of, on its line: "GEDCOM
// dosyasının 12. satırı: " and the message.
GedcomWarning gedcomWarning(std::size_t line, std::string message);

} // namespace harzel::genealogy
