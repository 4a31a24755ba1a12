// SPDX-License-Identifier: GPL-3.0-or-later
// Whether persons of a held group stand on a line of one outcome's division.
#pragma once

#include "harzel/Division.h"
#include "harzel/HeldDivision.h"
#include "harzel/KinPath.h"

namespace harzel {

// heirClass: the entry class the group stands in for this outcome (the heir
// not yet known changes class from one outcome to the next), or -1 for the
// distant residuary class and the relatives of the kindred.
inline bool standsOn(const HeldShare& share, int heirClass, const DivisionLine& line) {
    if (heirClass >= 0) {
        return line.heirs.contains(heirClass);
    }
    return (share.distantClass > 0 && line.heirs.distantClass == share.distantClass) ||
           (!share.kinPath.empty() && !line.heirs.kin.empty() &&
            kinPathKey(line.heirs.kin) == share.kinPath);
}

} // namespace harzel
