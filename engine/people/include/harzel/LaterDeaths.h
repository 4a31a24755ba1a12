// SPDX-License-Identifier: GPL-3.0-or-later
// The persons of a tree who survived the deceased and died before the
// division, each with his own family (TMK 580/2), at any depth: an heir of a
// later deceased may die later still. Both laws pass the shares on in this
// order.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"

#include <string>
#include <string_view>
#include <vector>

namespace harzel::statute {

// What a later death's family without its date is refused with, after its
// place: "Geçersiz giriş: children[0].laterDeath.deathDate (sonradan ...)".
inline constexpr std::string_view laterDeathDateMissing =
    "(sonradan ölenin ölüm tarihi) girilmelidir";

struct LaterDeath {
    std::string key; // as the divisions key him
    std::string name;
    std::string path;                   // the place that carries his family
    const FamilyTree* family = nullptr; // his own, inside the tree given
};

// In order of death: by date, the same date in reading order (a person
// before the family his entry carries). Refuses one person's later death
// entered at two of his places, and a family without its date (a tree not
// made by readFamilyTree), both BAD_INPUT.
Refusable<std::vector<LaterDeath>> laterDeathsOf(const FamilyTree& tree);

} // namespace harzel::statute
