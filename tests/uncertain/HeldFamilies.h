// SPDX-License-Identifier: GPL-3.0-or-later
// A held family's tests read a family from its JSON and look at each
// person's figures: what he is paid now, then what each outcome gives him,
// over the held denominator.
#pragma once

#include "TreeJson.h"
#include "harzel/HeldFamily.h"
#include "harzel/People.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::family::test {

using Figures = std::map<std::string, std::vector<std::int64_t>>;

inline Figures figuresOf(const HeldDivision& held) {
    Figures figures;
    for (const HeldShare& share : held.shares) {
        std::vector<std::int64_t>& row = figures[share.personKey];
        row.push_back(share.now);
        row.insert(row.end(), share.byOutcome.begin(), share.byOutcome.end());
    }
    return figures;
}

// The family of the document divided as a held family; a document the
// readers refuse, refused with their message.
inline Refusable<HeldFamily> heldOf(std::string_view document) {
    const statute::Refusable<statute::FamilyTree> tree = statute::readFamilyInput(
        statute::test::treeValueOf(nlohmann::ordered_json::parse(document)));
    if (!tree) {
        ComparisonRefusal refusal;
        refusal.tree = tree.refusal();
        refusal.message = tree.refusal().message;
        return refusal;
    }
    return divideHeldFamily(*tree, std::nullopt);
}

} // namespace harzel::family::test
