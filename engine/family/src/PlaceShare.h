// SPDX-License-Identifier: GPL-3.0-or-later
// Where a person counted into the classes stands in the Hanafi division:
// his share of the estate, the line he takes on, and why, in Turkish.
#pragma once

#include "harzel/Division.h"
#include "harzel/Explanation.h"
#include "harzel/FamilyToHanafi.h"
#include "harzel/StatuteFraction.h"

#include <cstddef>
#include <optional>
#include <string>

namespace harzel::family {

struct PlaceShare {
    statute::Fraction share;
    std::optional<std::size_t> line; // index into division.lines()
};

// Nothing when the estate goes to the treasury or his line is not in the
// division (he is excluded, or of a residuary class that is not called).
PlaceShare placeShare(const statute::HanafiPlace& place, const Division& division);

// The explanation's sentence for his line: the settled case's record of his
// class, or the distant kindred's sentence for his line; empty when he
// stands on no line.
std::string placeReason(const statute::HanafiPlace& place, const PlaceShare& share,
                        const Division& division, const Explanation& explanation);

} // namespace harzel::family
