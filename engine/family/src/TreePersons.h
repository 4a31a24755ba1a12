// SPDX-License-Identifier: GPL-3.0-or-later
// Every person and spouse of a tree by his key, as the tree names him first:
// his name and his place, for the comparison's rows of persons the Civil
// Code's division does not list.
#pragma once

#include "harzel/FamilyTree.h"
#include "harzel/LaterDeaths.h"

#include <string>
#include <vector>

namespace harzel::family {

struct NamedPerson {
    std::string key;
    std::string name;
    std::string path;
    // His own family, when he died after the deceased, before the division.
    const statute::FamilyTree* laterDeath = nullptr;
    statute::Sex sex = statute::Sex::unknown;
    bool alive = false;
    bool adopted = false;
    statute::HeirStatus status = statute::HeirStatus::none;
    // The later deceased in whose own family he is first met; empty in the
    // first tree.
    std::string laterDeceasedName;
};

// In the order the tree is read; one entry per key, at its first place.
std::vector<NamedPerson> treePersons(const statute::FamilyTree& tree);

// The same, then those the later families bring in, each family in the
// order given, one entry per key at the place first met.
std::vector<NamedPerson> treePersons(const statute::FamilyTree& tree,
                                     const std::vector<statute::LaterDeath>& deaths);

// The entry with this key, or null.
const NamedPerson* namedPerson(const std::vector<NamedPerson>& persons, const std::string& key);

} // namespace harzel::family
