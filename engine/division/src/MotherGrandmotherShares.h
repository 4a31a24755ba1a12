// SPDX-License-Identifier: GPL-3.0-or-later
// Share rules of the mother, the grandmothers and the great-grandmothers.
#pragma once

#include "harzel/Unit3.h"

namespace harzel {

void ruleMother(CalculationState& state);
void ruleFathersMother(CalculationState& state);
void ruleMothersMother(CalculationState& state);
void ruleFathersFathersMother(CalculationState& state);
void ruleFathersMothersMother(CalculationState& state);
void ruleMothersMothersMother(CalculationState& state);

} // namespace harzel
