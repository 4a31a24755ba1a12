// SPDX-License-Identifier: GPL-3.0-or-later
// A GEDCOM file read into the family's persons and unions, the whole file:
// every INDI a person under his xref without the @ signs, every FAM a union
// of its partners with their children. The deceased is one of them; what
// the file leaves open about him (a death whose order with his is not
// known, a relative with no death record born too long before, a sex the
// division needs) is settled as the placement around him settles it, or as
// the user answered. An heir who died after him and before the division is
// simply a person with his date of death: the division of the persons
// divides his own estate too, and a note says so.
#pragma once

#include "harzel/FamilyAround.h"
#include "harzel/GedcomReader.h"
#include "harzel/People.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::genealogy {

// What the user said of one person asked about (PersonQuestion), by xref.
enum class DeathOrder { before, after, unknown };

struct GedcomAnswers {
    std::map<std::string, bool> deadBefore;  // probablyDead, probablyDeadByParent
    std::map<std::string, statute::Sex> sex; // sexMissing
    std::map<std::string, DeathOrder> order; // orderUnknown
};

struct GedcomPeopleOptions {
    GedcomReadOptions read;
    std::optional<statute::DeathDate> divided; // none: today
    GedcomAnswers answers;
};

struct GedcomPeople {
    statute::PeopleDocument document;
    // The reader's warnings (no xref), the questions and what to check of
    // the persons around the deceased, each later death divided: in that
    // order, the answered questions left out.
    std::vector<PersonNote> notes;
    // Those the tree around the deceased has no place for, with why (an
    // in-law, a step or foster tie, a person tied to nobody): persons of
    // the document all the same, who take nothing.
    std::vector<UnplacedPerson> unplaced;
    // The tree around the deceased derived from the document at the
    // division date, as the division of the persons derives it, or why it
    // cannot be.
    std::optional<statute::FamilyTree> tree;
    std::optional<statute::FamilyRefusal> treeRefusal;
};

// The person's id in the document: "@I1@" is "I1".
std::string personId(std::string_view xref);

// The file already read, around the deceased (his xref, "@I1@"). Refuses an
// xref that names nobody, a file whose tree is too large, and a family that
// makes a person his own ancestor, named.
GedcomResult<GedcomPeople> gedcomPeople(const Gedcom& gedcom, std::string_view deceasedXref,
                                        const GedcomPeopleOptions& options = {});

// The same from the file's bytes, in one call, as the family window imports:
// once without answers, its notes' questions asked, then again with them.
GedcomResult<GedcomPeople> importGedcomPeople(std::string_view bytes, std::string_view deceasedXref,
                                              const GedcomPeopleOptions& options = {});

} // namespace harzel::genealogy
