// SPDX-License-Identifier: GPL-3.0-or-later
// Share rules of the spouses and of the male ascendants on the father's side.
#pragma once

#include "harzel/Unit3.h"

namespace harzel {

void ruleHusband(CalculationState& state);
void ruleWives(CalculationState& state);
void ruleFather(CalculationState& state);
void ruleFathersFather(CalculationState& state);
void ruleFathersFathersFather(CalculationState& state);

} // namespace harzel
