// SPDX-License-Identifier: GPL-3.0-or-later
// The four schools' divisions of one case side by side (--school all, "school":
// "all"): a row per heir with his share in each school, the rows where the
// schools part marked, in text or as one JSON object.
#pragma once

#include "CaseRun.h"

#include <string>

namespace harzel::cli {

// Each school divided with the case's classical choice, with `explain` the
// school's sentence for every row it changes; false with `refusal` set when
// the case is refused.
bool appendSchoolsSideBySide(std::string& out, const CaseInput& input, bool json, bool explain,
                             CaseRefusal& refusal);

} // namespace harzel::cli
