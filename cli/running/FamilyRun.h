// SPDX-License-Identifier: GPL-3.0-or-later
// One family tree from its JSON to its result by the law asked for: the
// command line's --family and a batch line's "family" both come here.
#pragma once

#include "FamilyOptions.h"
#include "harzel/EstateSettlement.h"
#include "harzel/School.h"
#include "harzel/StatutoryAmounts.h"
#include "harzel/TreeValue.h"

#include <optional>
#include <string>

namespace harzel::cli {

struct FamilyResult {
    bool refused = false;
    std::string json;    // the result or the refusal, one line without its end
    std::string text;    // the result as text, when asked for
    std::string message; // a refusal's message with its closing period
};

// Divides the tree by `law`, with amounts when `figures` is given; the
// Hanafi side by `school` (law hanafi or both).
// `explained`: the Hanafi side's explanation, in the JSON and the text.
FamilyResult divideFamily(const statute::TreeValue& tree, FamilyLaw law,
                          const std::optional<EstateFigures>& figures, bool withText,
                          bool explained = true, SchoolChoice school = {});

} // namespace harzel::cli
