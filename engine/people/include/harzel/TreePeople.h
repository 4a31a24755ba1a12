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
    bool named = false;            // the tree gave his id
    std::optional<DeathDate> died; // none: a death under the current law
};

// The persons and unions of a tree read by readFamilyTree. A later death's
// own family is joined to him: a person it names by an id met before is
// that person, the others are new, his parents' union is the one he was
// born of in the first tree, and he died on its date. Nothing when the
// unions cannot say what the trees say: one id at two places of one tree,
// a later family whose parents are not those the first tree gives him, or
// any family the persons would place otherwise than the tree (a mother the
// later family leaves out, one alive in one tree and dead in the other), so
// that every tree taken divides as read.
std::optional<TreePeople> treeToPeople(const FamilyTree& tree);

// The tree around the deceased derived from those persons.
Refusable<FamilyTree> deceasedTree(const TreePeople& people);

} // namespace harzel::statute
