// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a family tree written as JSON (TreeValue) into a FamilyTree,
// checking it as it goes: the first fault in reading order refuses the whole
// tree. The order: the tree is an object; its fields; deathDate; the
// deceased's sex; spouse; children, father, mother, siblings, grandparents.
// Each person, depth first: object, fields, alive, adoptive, status, sex,
// adopted, id, own ancestor, conflict with the same id elsewhere, children,
// then his later death (laterDeath: his own family when he survived the
// deceased and died before the division; only for one alive at the death,
// with its deathDate, not before the death he survived; read as a tree of
// its own at his place, "children[0].laterDeath.spouse", with his sex).
// Last, the same id twice in the lists that hold one parent's children.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"
#include "harzel/TreeValue.h"

#include <optional>
#include <string_view>

namespace harzel::statute {

Refusable<FamilyTree> readFamilyTree(const TreeValue& value);

// The spouses alive at the death as either law may have them: one, or a
// man's two to four wives (Hanafi law divides them; the Civil Code refuses
// them when it divides, TWO_SPOUSES). Refuses a woman with two husbands
// alive (TWO_HUSBANDS, naming her, `deceased`, and them) and more than four
// wives (TOO_MANY_WIVES, naming them); else marks several wives oneOfWives.
// A spouse is named by his place in the tree, or `byId` by his id, as a
// family of persons names him.
std::optional<FamilyRefusal> checkLivingSpouses(FamilyTree& tree, std::string_view deceased,
                                                bool byId = false);

} // namespace harzel::statute
