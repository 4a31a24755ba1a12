// SPDX-License-Identifier: GPL-3.0-or-later
// A family whose heir is not yet known is held (divideHeldFamily), never
// compared as if he were known: the comparison refuses it with his name.
#pragma once

#include "harzel/FamilyComparison.h"

#include <optional>

namespace harzel::family {

std::optional<ComparisonRefusal> heldNotCompared(const statute::FamilyTree& tree);

} // namespace harzel::family
