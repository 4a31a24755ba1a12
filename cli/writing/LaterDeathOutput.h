// SPDX-License-Identifier: GPL-3.0-or-later
// Later deaths in a family's result. Beside the Civil Code's division of the
// first estate among the living, each later deceased with his own family's
// division:
//
//   "laterDeaths":[{"key":K,"name":N or null,"path":P,"deathDate":"2024-05-01",
//                   "passed":"3/8","division":{the statutory JSON of his family}},...]
//
// and beside the Hanafi division of the first estate, the table of the
// successive deaths composed from the trees, as --successive gives it:
//
//   "successive":{"outcome":"successive",...}
#pragma once

#include "harzel/FamilyComparison.h"
#include "harzel/PlaceWords.h"
#include "harzel/StatutoryTransmission.h"

#include <string>
#include <vector>

namespace harzel::cli {

// The later deaths of a transmission, as the comparison holds them.
std::vector<family::LaterDeath> laterDeathsOf(const statute::Transmission& transmission);

// ,"laterDeaths":[...]; nothing without later deaths.
void appendLaterDeathsJson(std::string& out, const std::vector<family::LaterDeath>& deaths);
// Each later death with his family's division, after the first estate's,
// its persons named as the user knows them (statute::KnownBy).
void appendLaterDeathsText(std::string& out, const std::vector<family::LaterDeath>& deaths,
                           statute::KnownBy knownBy = statute::KnownBy::place);

// ,"successive":{...}; nothing when no later death entered the table.
void appendSuccessiveMemberJson(std::string& out, const family::HanafiSide& hanafi,
                                bool explained = true);
// The combined table with its explanation, after the first estate's division.
void appendSuccessiveSectionText(std::string& out, const family::HanafiSide& hanafi,
                                 bool explained = true);

} // namespace harzel::cli
