// SPDX-License-Identifier: GPL-3.0-or-later
// Whether persons of a held group stand on a line of one outcome's division.
#pragma once

#include "harzel/Division.h"
#include "harzel/HeirIdentity.h"
#include "harzel/HeldDivision.h"

#include <string_view>

namespace harzel {

// heirClass: the entry class the group stands in for this outcome (the heir
// not yet known changes class from one outcome to the next), or -1 for the
// distant residuary class and the relatives of the kindred.
inline bool standsOn(const HeldShare& share, int heirClass, const DivisionLine& line) {
    return standsFor(line.heirs, heirClass, heirClass >= 0 ? 0 : share.distantClass,
                     heirClass >= 0 ? std::string_view() : std::string_view(share.kinPath));
}

} // namespace harzel
