// SPDX-License-Identifier: GPL-3.0-or-later
// A tree of the first format (a file of version 1, a --family tree) read
// into persons and unions, so that one model serves both: each person of
// the tree once, under his id, else under his place, which stays his key.
// Where the tree does not say which spouse is the other parent of the
// deceased's children, the spouse alive at his death is; the other spouses
// had none by him. A parent not entered beside his parents or siblings is
// a person who died before, his place his key.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"
#include "harzel/People.h"

#include <optional>
#include <string>

namespace harzel::statute {

struct TreePeople {
    People people;
    std::string deceased;          // his id, "deceased" when the tree names none
    std::optional<DeathDate> died; // none: a death under the current law
};

// The persons and unions of a tree read by readFamilyTree, or nothing when
// the unions cannot say what the tree says: a later death (its family says
// who his heirs are, which the unions alone would not) or one id at two
// places.
std::optional<TreePeople> treeToPeople(const FamilyTree& tree);

// The tree around the deceased derived from those persons.
Refusable<FamilyTree> deceasedTree(const TreePeople& people);

} // namespace harzel::statute
