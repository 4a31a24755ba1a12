// SPDX-License-Identifier: GPL-3.0-or-later
// The records as read, before the two sides of each link are merged: a
// family's CHIL lines as written, what they say of each parent, and every
// INDI.
#pragma once

#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::genealogy {

// What a CHIL line says of the child's tie to each partner, where it says
// anything (Gramps' _FREL and _MREL): most say nothing, and take no room.
struct RawPedigree {
    std::size_t family = 0; // its place among the families
    std::size_t child = 0;  // its place among the family's CHIL lines
    Pedigree father = Pedigree::birth;
    Pedigree mother = Pedigree::birth;
};

// The families as read, their children every CHIL line as written: they
// become the file's families where they stand, without a copy.
struct RawGedcom {
    std::vector<GedcomPerson> persons;
    std::vector<GedcomFamily> families;
    std::vector<RawPedigree> pedigrees; // in the file's order
};

// The position of the record with the xref among `records`, by their
// order; npos when there is none.
template <typename Record>
std::size_t positionOf(const std::vector<Record>& records, const std::vector<std::uint32_t>& order,
                       std::string_view xref) {
    const auto found = std::lower_bound(
        order.begin(), order.end(), xref,
        [&](std::uint32_t at, std::string_view key) { return records[at].xref < key; });
    return found != order.end() && records[*found].xref == xref ? *found : std::string_view::npos;
}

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
