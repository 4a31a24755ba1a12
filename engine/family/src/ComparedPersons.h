// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the comparison: every living person who takes under either
// law, the Civil Code's heirs in the order of its division, then whoever
// takes under Hanafi law alone.
#pragma once

#include "HanafiSuccession.h"
#include "TreePersons.h"
#include "harzel/FamilyComparison.h"
#include "harzel/StatutoryTransmission.h"

#include <vector>

namespace harzel::family {

// One death: the shares of the two divisions of the tree.
std::vector<ComparedPerson> comparedPersons(const FamilyComparison& comparison,
                                            const std::vector<NamedPerson>& named);

// Later deaths: the Civil Code's shares after transmission, the Hanafi ones
// from the composed table (its heirs' amounts in comparison.hanafi).
std::vector<ComparedPerson> comparedAfterLaterDeaths(const FamilyComparison& comparison,
                                                     const statute::Transmission& transmission,
                                                     const HanafiSuccession& succession,
                                                     const std::vector<NamedPerson>& named);

} // namespace harzel::family
