// SPDX-License-Identifier: GPL-3.0-or-later
// The grandmothers by the rules of a school: which of them can inherit,
// whether the father excludes those of his side, and whether a nearer
// grandmother of the father's side excludes a farther one of the mother's.
#pragma once

#include "SchoolSlots.h"
#include "harzel/School.h"

namespace harzel::school {

// Replaces the grandmothers' slots and rulings of a Hanafi classification by
// the school's, when the school lets other grandmothers inherit, and notes
// every grandmother whose share changes. A Hanafi school's rules give the
// Hanafi grandmothers back.
void applyGrandmothers(CalculationState& state, const SchoolRules& rules, Notes& notes);

} // namespace harzel::school
