// SPDX-License-Identifier: GPL-3.0-or-later
// Everyone of the family in the comparison: each row named as the heirs name
// him, and a row for each person who takes nothing, with why under each law.
#pragma once

#include "TreePersons.h"
#include "harzel/FamilyComparison.h"

#include <vector>

namespace harzel::family {

// Names every row ("Ali, oğlu") and lists, in tree order, each person of
// `named` who has none in takingNothing.
void completeRows(FamilyComparison& comparison, const std::vector<NamedPerson>& named);

} // namespace harzel::family
