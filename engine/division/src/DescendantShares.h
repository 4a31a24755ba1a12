// SPDX-License-Identifier: GPL-3.0-or-later
// Share rules of the female descendants: daughters, son's daughters and son's
// son's daughters.
#pragma once

#include "harzel/Unit3.h"

namespace harzel {

void ruleDaughters(CalculationState& state);
void ruleSonsDaughters(CalculationState& state);
void ruleSonsSonsDaughters(CalculationState& state);

} // namespace harzel
