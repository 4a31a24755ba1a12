// SPDX-License-Identifier: GPL-3.0-or-later
// What every transmission keeps, over random family trees in which an heir,
// and sometimes an heir of his, dies before the division: the shares and the
// State's part still add up to exactly 1, each reserved share lies between 0
// and the share, and no later deceased is left holding anything.
#include "TreeJson.h"
#include "TreeMaker.h"
#include "harzel/FamilyReading.h"
#include "harzel/StatutoryTransmission.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace harzel::statute::test {
namespace {

// The object at a place of the tree: "children[1].children[0]", "spouse".
Json& nodeAt(Json& tree, const std::string& path) {
    Json* node = &tree;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        const std::string step = path.substr(start, end - start);
        const std::size_t bracket = step.find('[');
        node = &(*node)[step.substr(0, bracket)];
        if (bracket != std::string::npos) {
            node = &(*node)[std::stoul(step.substr(bracket + 1))];
        }
        start = end + 1;
    }
    return *node;
}

// One heir of the division, chosen by `pick`, dies later with `family`.
bool attachLaterDeath(Json& tree, const StatutoryDivision& division, std::size_t pick,
                      Json family) {
    if (division.heirs.empty()) {
        return false;
    }
    const StatutoryHeir& heir = division.heirs[pick % division.heirs.size()];
    Json& node = nodeAt(tree, heir.paths.front());
    if (node.is_boolean()) {
        node = Json{{"alive", true}};
    }
    node["laterDeath"] = std::move(family);
    return true;
}

Json laterFamily(TreeMaker& maker, const char* date) {
    Json family = maker.tree();
    family.erase("deathDate");
    family["deathDate"] = date;
    return family;
}

TEST(TransmissionProperties, SharesStillAddUpAfterLaterDeaths) {
    TreeMaker maker(20250101, false);
    int nested = 0;
    for (int round = 0; round < 1500; ++round) {
        Json tree = maker.tree();
        const Refusable<StatutoryDivision> first = divisionOf(tree.dump());
        ASSERT_TRUE(first);
        Json family = laterFamily(maker, "2025-01-01");
        if (round % 3 == 0) {
            // An heir of the later deceased dies later still.
            const Refusable<StatutoryDivision> his = divisionOf(family.dump());
            ASSERT_TRUE(his);
            nested += attachLaterDeath(family, *his, static_cast<std::size_t>(round),
                                       laterFamily(maker, "2026-01-01"))
                          ? 1
                          : 0;
        }
        if (!attachLaterDeath(tree, *first, static_cast<std::size_t>(round), std::move(family))) {
            continue;
        }
        SCOPED_TRACE(tree.dump());
        const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(tree));
        ASSERT_TRUE(read) << read.refusal().message;
        const Refusable<Transmission> transmission = transmitLaterDeaths(*read, *first);
        ASSERT_TRUE(transmission) << transmission.refusal().message;
        const StatutoryDivision& result = transmission->result;
        Fraction total = result.state;
        for (const StatutoryHeir& heir : result.heirs) {
            EXPECT_TRUE(Fraction() < heir.share) << heir.key;
            EXPECT_TRUE(Fraction() <= heir.reserved && heir.reserved <= heir.share) << heir.key;
            total += heir.share;
            for (const PassedEstate& estate : transmission->estates) {
                EXPECT_NE(heir.key, estate.death.key);
            }
        }
        EXPECT_EQ(total, Fraction::whole(1));
        EXPECT_EQ(result.disposable, first->disposable);
    }
    // Deaths two levels down were tried.
    EXPECT_GT(nested, 100);
}

} // namespace
} // namespace harzel::statute::test
