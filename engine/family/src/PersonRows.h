// SPDX-License-Identifier: GPL-3.0-or-later
// One row per person of the family: what he takes of each estate, the first
// deceased's and every later deceased's, under each law, beside his totals.
#pragma once

#include "HanafiSuccession.h"
#include "TreePersons.h"
#include "harzel/FamilyComparison.h"
#include "harzel/StatutoryTransmission.h"

#include <vector>

namespace harzel::family {

// The rows of a comparison whose `persons` are made. Without later deaths
// `transmission` and `succession` are null and `deaths` empty.
std::vector<PersonRow>
personRows(const FamilyComparison& comparison, const statute::FamilyTree& tree,
           const std::vector<NamedPerson>& named, const std::vector<statute::LaterDeath>& deaths,
           const statute::Transmission* transmission, const HanafiSuccession* succession);

} // namespace harzel::family
