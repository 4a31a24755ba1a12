// SPDX-License-Identifier: GPL-3.0-or-later
// The distant kindred by the Shafi'i, Maliki and Hanbali schools: tenzîl,
// each relative standing in the place of the heir through whom he is
// related, after the spouse's full share; under the classical Maliki and
// Shafi'i view the kindred take nothing and the rest goes to the treasury.
#pragma once

#include "harzel/KinRefusal.h"
#include "harzel/SchoolDivision.h"

#include <optional>
#include <span>
#include <vector>

namespace harzel {

// Checks the case as divideDistantKindredOrRefuse does and divides it by the
// school into result (outcome distantKindred): the spouse's line first, then
// one line per entry in the order given. By tenzîl the heirs the relatives
// stand for are divided as a household of the same school (one person for
// each heir reached by a different path), and each heir's part goes to the
// relatives nearest to him, a male taking two parts, or one each on the
// mother's side. With no relative the rest returns to the spouse, or under
// the classical view goes to the treasury (result.treasuryShare). A Hanafi
// choice divides by Imam Muhammad's method.
std::optional<KinRefusal>
divideDistantKindredBySchoolOrRefuse(KinSpouse spouse, std::span<const KinEntry> entries,
                                     SchoolChoice choice, SchoolDivision& result,
                                     std::vector<CheckedKinEntry>& checked);

} // namespace harzel
