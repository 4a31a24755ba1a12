// SPDX-License-Identifier: GPL-3.0-or-later
// Where a person counted into the classes stands in the Hanafi division:
// his share of the estate, the line he takes on, and why, in Turkish.
#pragma once

#include "harzel/Division.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Explanation.h"
#include "harzel/FamilyToHanafi.h"
#include "harzel/SchoolDivision.h"
#include "harzel/StatuteFraction.h"

#include <cstddef>
#include <optional>
#include <string>

namespace harzel::family {

// A person may stand on two lines of one division: the father or the
// paternal grandfather beside a daughter takes his sixth as a sharer and the
// residue as an agnate. His share is the sum of both, and so is his amount.
struct PlaceShare {
    statute::Fraction share;
    std::optional<std::size_t> line;          // the first of his lines, index into division.lines()
    std::optional<std::size_t> residuaryLine; // his second line, as a residuary heir
};

// Nothing when the estate goes to the treasury or his line is not in the
// division (he is excluded, or of a residuary class that is not called).
PlaceShare placeShare(const statute::HanafiPlace& place, const Division& division);

// The explanation's sentence for his line: the settled case's record of his
// class, or the distant kindred's sentence for his line; empty when he
// stands on no line.
// By another school (`school`), the school's rule where it changes the line.
std::string placeReason(const statute::HanafiPlace& place, const PlaceShare& share,
                        const Division& division, const Explanation& explanation,
                        const SchoolDivision* school = nullptr);

// The explanation's sentence for his class whether or not it stands on a
// line: for an excluded class, why it is excluded ("mahcûb"); empty for the
// distant kindred's division or a class the explanation does not list.
std::string classReason(const statute::HanafiPlace& place, const Division& division,
                        const Explanation& explanation, const SchoolDivision* school = nullptr);

// His amount with an estate: what each of his lines gives one person of it.
Kurus placeAmount(const PlaceShare& share, const EstateSettlement& amounts);

} // namespace harzel::family
