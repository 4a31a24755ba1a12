// SPDX-License-Identifier: GPL-3.0-or-later
// What changes from one law to the next in the one division of the
// parentelae: the spouse's ownership and usufruct beside each parentela,
// who of the third parentela takes beside a spouse, and the reserved shares.
#pragma once

#include "harzel/Period.h"
#include "harzel/StatuteFraction.h"

#include <array>

namespace harzel::statute {

// Who of the grandparents' parentela takes beside a surviving spouse.
enum class ThirdBesideSpouse {
    everyone,         // 743 (1926 text), the 1913 land law: the grandparents and all theirs
    grandparentsOnly, // 743 as amended by 3678 (art. 444)
    theirChildren,    // TMK 499/3: the grandparents and their children
};

struct PeriodRules {
    Period period = Period::tmk2007;
    // Indexed by the parentela called, 0 for nobody of the three.
    std::array<Fraction, 4> spouseOwnership;
    std::array<Fraction, 4> spouseUsufruct;
    std::array<Fraction, 4> spouseReserve; // as a part of the spouse's ownership share
    ThirdBesideSpouse third = ThirdBesideSpouse::theirChildren;
    Fraction descendantReserve;
    Fraction parentReserve;
    Fraction siblingReserve;
    bool bequeathable = true; // mîrî land could not be bequeathed: no disposable part
};

// The rules of a period divided by the parentelae (not the 1867 land law
// nor mülk); `choice` is the spouse's beside descendants under the 1926 text.
PeriodRules rulesOf(Period period, SpouseChoice choice);

} // namespace harzel::statute
