// SPDX-License-Identifier: GPL-3.0-or-later
// Over random families with one person not yet known (a child or a sibling
// in the womb, a missing child, sibling or spouse): every outcome adds up to
// the whole, what is paid now and what is kept back are the whole, and no
// person is paid now more than any outcome gives him.
#include "TreeJson.h"
#include "harzel/HeldFamily.h"
#include "harzel/People.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace harzel::family {
namespace {

using Json = nlohmann::ordered_json;

// An id built where g++ 12 does not misread a literal's copy as an overlap.
std::string idOf(int n) {
    std::string id(1, 'P');
    id += std::to_string(n);
    return id;
}

struct RandomFamily {
    std::mt19937 random{20270104};
    int next = 0;

    bool coin(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }
    int upTo(int most) { return std::uniform_int_distribution<int>(0, most)(random); }

    Json person(bool withChildren) {
        Json p = {{"alive", coin(80)}, {"id", idOf(++next)}, {"sex", coin(50) ? "male" : "female"}};
        if (withChildren && !p["alive"].get<bool>()) {
            Json children = Json::array();
            for (int i = upTo(2); i > 0; --i) {
                children.push_back(person(false));
            }
            if (!children.empty()) {
                p["children"] = children;
            }
        }
        return p;
    }

    Json list(int most, bool withChildren) {
        Json out = Json::array();
        for (int i = upTo(most); i > 0; --i) {
            out.push_back(person(withChildren));
        }
        return out;
    }

    // A family and the one person in it not yet known.
    Json family() {
        next = 0;
        const bool man = coin(50);
        Json tree = {{"sex", man ? "male" : "female"}};
        if (coin(60)) {
            tree["spouse"] = {{"alive", true}, {"id", "S"}};
        }
        tree["children"] = list(3, true);
        tree["father"] = {{"alive", coin(40)}, {"id", "F"}};
        tree["mother"] = {{"alive", coin(50)}, {"id", "M"}};
        tree["siblings"] = list(2, false);
        switch (upTo(3)) {
        case 0:
            tree["children"].push_back({{"alive", true}, {"id", "U"}, {"unborn", true}});
            break;
        case 1:
            tree["siblings"].push_back({{"alive", true}, {"id", "U"}, {"unborn", true}});
            break;
        case 2: {
            Json& among = coin(50) ? tree["children"] : tree["siblings"];
            among.push_back({{"alive", true}, {"id", "U"}, {"sex", "male"}, {"missing", true}});
            break;
        }
        default:
            if (tree.contains("spouse")) {
                tree["spouse"]["missing"] = true;
            } else {
                tree["children"].push_back(
                    {{"alive", true}, {"id", "U"}, {"missing", true}, {"sex", "female"}});
            }
        }
        return tree;
    }
};

TEST(HeldFamilyProperties, OutcomesAndWhatIsPaidNowAddUpToTheWhole) {
    RandomFamily families;
    for (int n = 0; n < 400; ++n) {
        const Json family = families.family();
        SCOPED_TRACE(family.dump());
        const statute::Refusable<statute::FamilyTree> tree =
            statute::readFamilyInput(statute::test::treeValueOf(family));
        ASSERT_TRUE(tree) << tree.refusal().message;
        const Refusable<HeldFamily> held = divideHeldFamily(*tree, std::nullopt);
        ASSERT_TRUE(held) << held.refusal().message;
        const HeldDivision& division = held->hanafi;
        for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
            if (division.outcomes[o].division.toTreasury()) {
                continue;
            }
            std::int64_t whole = 0;
            for (const HeldShare& share : division.shares) {
                whole += share.byOutcome[o] * share.count;
            }
            EXPECT_EQ(whole, division.denominator) << "outcome " << o;
        }
        std::int64_t paid = division.reserve;
        for (const HeldShare& share : division.shares) {
            paid += share.now * share.count;
            for (const std::int64_t inOutcome : share.byOutcome) {
                EXPECT_LE(share.now, inOutcome) << share.personKey;
            }
            if (share.uncertain) {
                EXPECT_EQ(share.now, 0);
            }
        }
        EXPECT_GE(division.reserve, 0);
        EXPECT_EQ(paid, division.denominator);
    }
}

} // namespace
} // namespace harzel::family
