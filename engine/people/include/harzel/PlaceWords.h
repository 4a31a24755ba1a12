// SPDX-License-Identifier: GPL-3.0-or-later
// A person named for the heirs as they name each other: his name and his
// place beside the deceased ("Ali, oğlu"; "Zeynep, karısı"; "Can, torunu"),
// never the tree's path ("children[1]"), which stays for programs and for
// the refusals of an entry. A person of a later deceased's own family is
// named beside him: "Elif, Ali'nin karısı".
#pragma once

#include "harzel/FamilyTree.h"

#include <string>
#include <string_view>

namespace harzel::statute {

// The words of the place the path stands for, relative to the deceased of
// its tree: "oğlu", "anneannesi", "baba bir kız kardeşi"; "yakını" for a
// path of no known place. A later death's person ("children[0].laterDeath.
// spouse") is placed in the later deceased's family, whose name is given
// ("Ali'nin karısı"; "sonradan ölenin karısı" without it).
std::string placeWords(std::string_view path, Sex sex, std::string_view laterDeceasedName = {});

// "Ali, oğlu", or the place alone ("Oğlu") when no name was entered.
std::string placedName(std::string_view name, std::string_view path, Sex sex,
                       std::string_view laterDeceasedName = {});

// Whom the user knows the persons of a tree by: a family entered as
// persons (a tree derived from them) by their ids, which he typed; a tree
// entered as a tree by the places he wrote, which are its keys.
enum class KnownBy { place, id };

KnownBy knownBy(const FamilyTree& tree);

// How a message or a result names a person to the user: his name and what
// the user knows him by, "Zehra (P5)" in a family of persons, "Zehra
// (children[1])" in an entered tree; that alone when no name was entered.
// A family of persons never shows the derived tree's paths, which the user
// never wrote. The place stands in for an id that is missing.
std::string personLabel(KnownBy by, std::string_view name, std::string_view id,
                        std::string_view path);
std::string personLabel(const FamilyTree& tree, const Person& person);
std::string personLabel(const FamilyTree& tree, const Spouse& spouse);

// The genitive of a Turkish name, as vowel harmony writes it: "Ali'nin",
// "Ahmet'in", "Deniz'in", "Zeynep'in", "Ayşe'nin", "Oğuz'un".
std::string genitive(std::string_view name);

} // namespace harzel::statute
