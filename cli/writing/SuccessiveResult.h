// SPDX-License-Identifier: GPL-3.0-or-later
// The combined table of successive deaths as the writers take it, with the
// estate divided by its reduced result when one is given. Running the deaths
// fills it (SuccessiveRun.h).
#pragma once

#include "harzel/EstateSettlement.h"
#include "harzel/Succession.h"

#include <optional>
#include <string>
#include <vector>

namespace harzel::cli {

struct SuccessiveResult {
    SuccessionOutcome outcome;
    // The living persons with a part of the first estate, in table order.
    std::vector<int> heirs;
    // Each heir's amount in the order of `heirs`, when an estate is given.
    std::optional<EstateSettlement> amounts;
    bool deductionsGiven = false;
    // Each step's sentence in the JSON: always for --successive, on a batch
    // line when --explain or its "explain" asks for it, as for a case line.
    bool explained = true;
    // A family's table: each of its persons as the user knows him ("Mehmet
    // (P3)"), by his index among the table's persons, written beside the
    // table's own label. Empty for deaths entered as problems.
    std::vector<std::string> personLabels = {};
};

} // namespace harzel::cli
