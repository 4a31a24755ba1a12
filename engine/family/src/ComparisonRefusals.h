// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison's refusal from each source, with the message the user reads.
#pragma once

#include "harzel/FamilyComparison.h"

#include <string>

namespace harzel::family {

ComparisonRefusal treeRefusal(statute::FamilyRefusal refusal);
ComparisonRefusal hanafiRefusal(std::string message);
ComparisonRefusal successionRefusal(SuccessionRefusal refusal);

} // namespace harzel::family
