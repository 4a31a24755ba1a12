// SPDX-License-Identifier: GPL-3.0-or-later
// Every message a GEDCOM file is refused with, in one place.
#pragma once

#include "harzel/GedcomResult.h"

#include <cstddef>
#include <string_view>

namespace harzel::genealogy {

enum class GedcomFaultKind {
    empty,
    utf16,
    notUtf8,
    charset,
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
};

// The fault with its message; `subject` fills the message's blank (a
// character set, a tag, an xref, the largest tree), where it has one; `from`/`to` the levels
// of a jump.
GedcomFault gedcomFault(GedcomFaultKind kind, std::size_t line, std::string_view subject = {},
                        int from = 0, int to = 0);

} // namespace harzel::genealogy
