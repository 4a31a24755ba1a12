// SPDX-License-Identifier: GPL-3.0-or-later
// One row per person of the family: what he takes of each estate, the first
// deceased's and every later deceased's, under each law, beside his totals.
#pragma once

#include "HanafiSuccession.h"
#include "TreePersons.h"
#include "harzel/FamilyComparison.h"
#include "harzel/StatutoryTransmission.h"

#include <optional>
#include <vector>

namespace harzel::family {

// The rows of a comparison whose `persons` are made. Without later deaths
// `transmission` and `succession` are null and `deaths` empty.
std::vector<PersonRow>
personRows(const FamilyComparison& comparison, const statute::FamilyTree& tree,
           const std::vector<NamedPerson>& named, const std::vector<statute::LaterDeath>& deaths,
           const statute::Transmission* transmission, const HanafiSuccession* succession);

// Every person of the tree and of the later families, at his first place.
std::vector<NamedPerson> namedPersons(const statute::FamilyTree& tree,
                                      const std::vector<statute::LaterDeath>& deaths);

// With an estate, each estate's parts in money: the first estate's
// `hanafiDivided` and `statutoryDivided` (absent: that law's money is not
// asked), each later deceased's what his own parts came to, every estate
// cut to the kuruş by the estate's settlement. Sets each part's amounts and
// returns the estates in order of death.
std::vector<EstateAmounts> settleEstateParts(std::vector<PersonRow>& rows,
                                             const statute::FamilyTree& tree,
                                             const std::vector<statute::LaterDeath>& deaths,
                                             std::optional<Kurus> hanafiDivided,
                                             std::optional<Kurus> statutoryDivided);

} // namespace harzel::family
