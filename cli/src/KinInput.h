// SPDX-License-Identifier: GPL-3.0-or-later
// The distant kindred of one case, as given on the command line or in a batch
// line: the relatives in order, each a path with a count, and the method.
#pragma once

#include "harzel/KinDivision.h"
#include "harzel/Unit3.h"

#include <optional>
#include <string_view>
#include <vector>

namespace harzel::cli {

struct KinInput {
    std::vector<KinEntry> entries;
    KinMethod method = KinMethod::muhammad;

    void clear() {
        entries.clear();
        method = KinMethod::muhammad;
    }
};

// "daughter.son=1": the path before the last '=', the count's text after it;
// nothing without an '='.
std::optional<KinEntry> kinEntryFromOption(std::string_view text);

// The spouse beside the distant kindred: the one the classification read.
KinSpouse kinSpouseOf(const CalculationState& state);

} // namespace harzel::cli
