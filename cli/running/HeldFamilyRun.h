// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree with an heir not yet known from its tree to its result by
// the law asked for: the Hanafi side held (HeldOutput.h), the Civil Code's
// postponed or with the missing heir's share held (HeldFamilyOutput.h), and
// both side by side:
//
//   {"outcome":"both","hanafi":{"outcome":"reserved",...},
//    "statutory":{"outcome":"postponed"|"held",...}}
#pragma once

#include "FamilyRun.h"
#include "harzel/FamilyTree.h"

namespace harzel::cli {

FamilyResult divideHeldFamilyByLaw(const statute::FamilyTree& tree, FamilyLaw law,
                                   const std::optional<EstateFigures>& figures, bool withText,
                                   bool explained);

} // namespace harzel::cli
