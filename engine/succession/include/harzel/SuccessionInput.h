// SPDX-License-Identifier: GPL-3.0-or-later
// Successive deaths as a front end reads them: one problem per death, in the
// order of death. The reader only records what it found; every check, and so
// the order in which faults are reported, belongs to the composition
// (composeSuccession), which refuses the first fault.
#pragma once

#include "harzel/SuccessionLines.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace harzel {

// A count as written: a whole number, or something that is not one.
struct SuccessionCount {
    std::int64_t value = 0;
    bool whole = true;
};

// "mother.1" of this problem is "1.wives.1" of an earlier one.
struct SuccessionLink {
    std::string entry;
    std::string person;
};

// What is wrong with the shape of a problem (or of the whole input): the entry
// at fault as the input names it, and why, in Turkish.
struct ShapeFault {
    std::string entry;
    std::string reason;
};

struct SuccessionProblemInput {
    std::optional<ShapeFault> shapeFault; // the first one the reader met
    // One count per line; the residuary line holds the count of the class.
    std::array<SuccessionCount, successionLineCount> counts{};
    int asabeClass = 0;                              // 1..20; 0: none chosen
    std::optional<std::string> deceased;             // a later death names its deceased
    std::optional<std::vector<SuccessionLink>> same; // in input order
};

struct SuccessionInput {
    std::optional<ShapeFault> documentFault; // the input is not a list of problems
    std::vector<SuccessionProblemInput> problems;
};

} // namespace harzel
