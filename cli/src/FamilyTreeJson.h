// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree as the JSON that --family reads: what the tree holds and
// nothing more, so that it reads back as the same tree.
#pragma once

#include "harzel/FamilyTree.h"

#include <string>

namespace harzel::cli {

void appendFamilyTreeJson(std::string& out, const statute::FamilyTree& tree);

} // namespace harzel::cli
