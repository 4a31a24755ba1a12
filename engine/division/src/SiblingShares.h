// SPDX-License-Identifier: GPL-3.0-or-later
// Share rules of the siblings: full sisters, paternal half-sisters (with their
// brothers where these share with them) and maternal half-siblings.
#pragma once

#include "harzel/Unit3.h"

namespace harzel {

void ruleFullSisters(CalculationState& state);
void rulePaternalSisters(CalculationState& state);
void ruleMaternalSiblings(CalculationState& state);

// Full sisters beside female descendants and without a full brother take the
// residue; they then stand in a full brother's place and exclude the paternal
// half-brothers and half-sisters.
bool fullSistersTakeResidueBesideDaughters(const CalculationState& state);

} // namespace harzel
