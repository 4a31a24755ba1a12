// SPDX-License-Identifier: GPL-3.0-or-later
// The records as read, before the two sides of each link are merged: a
// family's CHIL lines with what they say of each parent, and every INDI.
#pragma once

#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace harzel::genealogy {

struct RawChild {
    std::string xref;
    Pedigree father = Pedigree::birth;
    Pedigree mother = Pedigree::birth;
};

struct RawFamily {
    GedcomFamily family; // its children not yet filled
    std::vector<RawChild> children;
};

struct RawGedcom {
    std::vector<GedcomPerson> persons;
    std::vector<RawFamily> families;
};

// The person's link to the family, made when he has none yet.
ChildLink& linkTo(std::vector<ChildLink>& links, std::string_view family);

// What one more line says of a link: anything said against birth wins over
// birth, so that a program that writes PEDI birth beside _FREL Step is read
// as the stepchild it means.
void tell(Pedigree& link, Pedigree said);

// Indexes the records and merges each link's two sides: a CHIL with no
// FAMC, a FAMC with no CHIL, a HUSB or WIFE with no FAMS and a FAMS with an
// empty place beside it all become links both ways. A link to a record
// that is not in the file is left out; an xref given to two records
// refuses the file.
GedcomResult<Gedcom> linkGedcom(RawGedcom raw);

} // namespace harzel::genealogy
