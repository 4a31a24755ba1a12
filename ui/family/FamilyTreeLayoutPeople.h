// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a family drawn from persons: the boxes before they are placed
// (what each says and how large it is, one a person in the document's order),
// the unions by index, and the rows.
#pragma once

#include "FamilyTreeLayout.h"

#include <optional>
#include <vector>

// Each person's box, its rect at the origin and as large as its lines need:
// his name (with † when dead), his place beside the deceased ("Oğlu",
// "Ali'nin karısı"; beside the nearest relative for one the laws do not
// reach: "Mehmet'in karısı"), his dates, and with a result what he takes of
// each estate and his total under each law.
std::vector<FamilyTreeBox> familyPeopleBoxes(const harzel::statute::PeopleDocument& document,
                                             const harzel::family::FamilyComparison* result);

// The unions of a family by the persons' places in the document: who the
// partners and children of each are, and the unions of each person.
struct FamilyGraph {
    std::vector<std::vector<std::size_t>> partners;     // per union: persons, each once
    std::vector<std::vector<std::size_t>> children;     // per union
    std::vector<std::vector<std::size_t>> unionsOf;     // per person: unions he is a partner of
    std::vector<std::vector<std::size_t>> parentUnions; // per person: unions he is a child of
};

// The unions of the document; an id no person has is left out, as is a
// partner twice or a child among his own parents, which the reader refuses.
FamilyGraph familyGraphOf(const harzel::statute::PeopleDocument& document);

// Each person's row, 0 the first: found from the deceased by the unions
// (partners beside him, children below, parents above), then every child
// moved below all his parents, and partners onto one row as far as a family
// allows both; no row left empty.
std::vector<int> familyGenerations(const FamilyGraph& graph, std::optional<std::size_t> deceased);

// The room round a family drawn from persons.
inline constexpr qreal familyChartMargin = 10;

// A line that crosses rows between its ends: down to a union's children rows
// below it, or between partners of two rows; where it crosses each row
// between, top to bottom.
struct FamilyCrossing {
    std::size_t u;
    std::size_t endRow; // the children's row, or the lower partner's
    bool partners;      // the line joining the partners
    std::vector<qreal> x;
};

// Where the lines start from once the boxes stand across: for each union
// the partner whose box holds its drop (the number of persons for none),
// whether its partners stand side by side, where its children's line leaves
// it across; and the lines that cross rows.
struct FamilyChartPlaces {
    std::vector<int> row;
    std::vector<std::size_t> owner;
    std::vector<bool> sideBySide;
    std::vector<qreal> dropX;
    std::vector<FamilyCrossing> crossings;
};

// Draws the unions' lines and the lines down to their children, sets each
// row's boxes at its height, the gaps between rows as deep as their lines
// need, and the picture's size.
void drawFamilyLines(FamilyTreeLayout& layout, const FamilyGraph& graph,
                     const FamilyChartPlaces& places);
