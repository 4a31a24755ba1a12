// SPDX-License-Identifier: GPL-3.0-or-later
// The family tree of one person of a GEDCOM file, the deceased: his spouses,
// descendants, parents with their other children, full siblings,
// grandparents with their children, each person's id his xref, so that one
// person met twice is one person. Who is alive at the death is read from the
// DEAT dates; everybody in the file the tree has no place for is listed with
// why, never dropped.
#pragma once

#include "harzel/FamilyTree.h"
#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harzel::genealogy {

struct UnplacedPerson {
    std::string xref;
    std::string name;
    std::string why; // Turkish, without the closing period
};

// What the user should check before the division: a relative who died after
// the deceased, an unknown order of deaths, a parent missing from the file.
// What a note leaves to the user to say, where a front end asks him: a
// person with no death in the file counted as dead before the deceased by
// his birth (more than 110 years before the death) or a parent's (more than
// 150), one whose sex the file does not give and the division needs, or one
// whose date of death may fall before or after the deceased's (counted
// before: TMK 28, who dies at a moment not known to be later inherits not).
enum class PersonQuestion { none, probablyDead, probablyDeadByParent, sexMissing, orderUnknown };

struct PersonNote {
    PersonNote() = default;
    PersonNote(std::string xref, std::string name, std::string note,
               PersonQuestion question = PersonQuestion::none, std::string died = {},
               std::string deceasedDied = {})
        : xref(std::move(xref)), name(std::move(name)), note(std::move(note)), question(question),
          died(std::move(died)), deceasedDied(std::move(deceasedDied)) {}

    std::string xref;
    std::string name;
    std::string note; // Turkish, without the closing period
    PersonQuestion question = PersonQuestion::none;
    // For orderUnknown: his date of death and the deceased's, as written.
    std::string died;
    std::string deceasedDied;
};

struct PlacedFamily {
    statute::FamilyTree tree;
    std::vector<UnplacedPerson> unplaced; // in the file's order
    std::vector<PersonNote> notes;
};

// Refused when deceasedXref names no person of the file.
GedcomResult<PlacedFamily> familyAround(const Gedcom& gedcom, std::string_view deceasedXref);

} // namespace harzel::genealogy
