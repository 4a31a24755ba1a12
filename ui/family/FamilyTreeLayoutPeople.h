// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes of a family drawn from persons, before they are placed: what each
// says and how large it is, one a person in the document's order.
#pragma once

#include "FamilyTreeLayout.h"

#include <vector>

// Each person's box, its rect at the origin and as large as its lines need:
// his name (with † when dead), his place beside the deceased ("Oğlu",
// "Ali'nin karısı"; beside the nearest relative for one the laws do not
// reach: "Mehmet'in karısı"), his dates, and with a result what he takes of
// each estate and his total under each law.
std::vector<FamilyTreeBox> familyPeopleBoxes(const harzel::statute::PeopleDocument& document,
                                             const harzel::family::FamilyComparison* result);
