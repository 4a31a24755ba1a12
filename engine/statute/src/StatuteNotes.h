// SPDX-License-Identifier: GPL-3.0-or-later
// The notes that explain a division under the Civil Code, each naming its
// article: the parentela called, the spouse's fraction, the reserve, and the
// persons who are listed but do not take.
#pragma once

#include "harzel/StatutoryDivision.h"

#include <string>
#include <vector>

namespace harzel::statute {

std::vector<std::string> statuteNotes(const FamilyTree& tree, const StatutoryDivision& division);

} // namespace harzel::statute
