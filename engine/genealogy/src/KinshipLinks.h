// SPDX-License-Identifier: GPL-3.0-or-later
// Who a person's father and mother are in a GEDCOM file, and how another
// person is the child of the same father or mother. A family with one
// partner missing still has one, unnamed, for all its children: they share
// him, as the family record says.
#pragma once

#include "harzel/Gedcom.h"

#include <optional>
#include <string>

namespace harzel::genealogy {

enum class Role { father, mother };

// The xref of the family's partner in the role, or a key standing for the
// one the file leaves unnamed ("#@F1@#father"), which no xref can be.
std::string parentKey(const GedcomFamily& family, Role role);

// How the family's child is the child of its partner in the role.
Pedigree pedigreeIn(const GedcomPerson& child, std::string_view family, Role role);

// The nearest of the person's links to the parent with that key: by birth,
// else by adoption, else what else ties them (foster, step); none when the
// file ties them not at all.
std::optional<Pedigree> relationTo(const Gedcom& gedcom, const GedcomPerson& person,
                                   std::string_view key, Role role);

struct Parent {
    std::string key;                      // empty: the file gives none by birth
    const GedcomPerson* person = nullptr; // none: unnamed, or no birth parent at all
    std::string family;                   // the family he is the parent of the child in
};

// The father or mother by birth: the partner of the first family the
// person was born into.
Parent birthParent(const Gedcom& gedcom, const GedcomPerson& child, Role role);

} // namespace harzel::genealogy
