// SPDX-License-Identifier: GPL-3.0-or-later
// The distant kindred of one case, as given on the command line or in a batch
// line: the relatives in order, each a path with a count, and the method.
#pragma once

#include "harzel/KinDivision.h"
#include "harzel/Unit3.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace harzel::cli {

struct KinInput {
    std::vector<KinEntry> entries;
    KinMethod method = KinMethod::muhammad;

    // Back to no relatives. Their texts are kept aside for addEntry(), so
    // that a batch, which clears the input for every line, does not allocate
    // a long path anew for each relative of each line.
    void clear() {
        if (!entries.empty()) { // most cases have no distant kindred
            keepAside();
        }
        method = KinMethod::muhammad;
    }

    // A relative added after the others, with no path and the count of one
    // left out ("1"), in the texts of one cleared before when there is one.
    KinEntry& addEntry() {
        if (spare_.empty()) {
            return entries.emplace_back();
        }
        KinEntry& entry = entries.emplace_back(std::move(spare_.back()));
        spare_.pop_back();
        entry.path.clear();
        entry.count.clear(); // not assign("1"), which GCC 12 flags with a false -Wrestrict
        entry.count.push_back('1');
        return entry;
    }

private:
    // Moves the relatives to spare_, leaving entries empty.
    void keepAside();

    std::vector<KinEntry> spare_;
};

// "daughter.son=1": the path before the last '=', the count's text after it;
// nothing without an '='.
std::optional<KinEntry> kinEntryFromOption(std::string_view text);

// The spouse beside the distant kindred: the one the classification read.
KinSpouse kinSpouseOf(const CalculationState& state);

} // namespace harzel::cli
