// SPDX-License-Identifier: GPL-3.0-or-later
// Zayd b. Sâbit's method for the grandfather beside full or consanguine
// siblings (the Shafi'i, Maliki and Hanbali schools): the best of mukâseme, a
// third and a sixth, the mu'âdde, and the akdariyya.
#pragma once

#include "SchoolSlots.h"

namespace harzel::school {

// The father's father (or, without him, the father's father's father), with
// no father and no male descendant, beside full or consanguine siblings.
bool grandfatherBesideSiblings(const CalculationState& state);

struct GrandfatherOutcome {
    bool akdariyya = false;
};

// Replaces the grandfather's slot and residue of a Hanafi classification,
// and the siblings' exclusion, by Zayd's division, as fractions of the
// estate in the sharer table; notes every line it gives.
GrandfatherOutcome divideGrandfatherWithSiblings(CalculationState& state, Notes& notes);

} // namespace harzel::school
