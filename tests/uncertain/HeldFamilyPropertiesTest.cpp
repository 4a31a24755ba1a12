// SPDX-License-Identifier: GPL-3.0-or-later
// Over random families with one person not yet known (a child or a sibling
// in the womb, a missing child, sibling or spouse): every outcome adds up to
// the whole, what is paid now and what is kept back are the whole, and no
// person is paid now more than any outcome gives him. Over random families
// of persons with later deaths and a hermaphrodite among the heirs not yet
// known: the same, each outcome's parts being the whole succession's; the
// hermaphrodite is paid the lesser of his two states and everyone else by
// the division of that state (or half of each by the two companions), and
// nothing is kept back.
#include "TreeJson.h"
#include "harzel/HeldFamily.h"
#include "harzel/People.h"

#include <algorithm>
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

// A document of persons: the deceased, perhaps a spouse, his parents, his
// children and siblings, each alive, dead before him or dead after him and
// before the division, some of the dead with a family of their own; and one
// heir not yet known: a child or sibling in the womb, a missing child or
// sibling, a hermaphrodite child, sibling or brother's child.
struct RandomPeople {
    std::mt19937 random{20270105};
    Json persons;
    Json unions;
    int next = 0;
    // The unions of the deceased's sons who died after him, whose widow may
    // be with child.
    std::vector<std::size_t> laterSonsUnions;
    int posthumousChildren = 0;

    bool coin(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }
    int upTo(int most) { return std::uniform_int_distribution<int>(0, most)(random); }
    const char* sex() { return coin(50) ? "male" : "female"; }

    std::string add(Json person) {
        const std::string id = idOf(++next);
        person["id"] = id;
        persons.push_back(std::move(person));
        return id;
    }

    // A relative: alive, dead long before, or dead after the deceased; the
    // dead perhaps with a partner and children who are alive.
    std::string relative(bool child = false) {
        const char* his = sex();
        Json person = {{"sex", his}};
        const int fate = upTo(99);
        if (fate >= 55) {
            person["died"] = fate < 70 ? "2000" : fate < 85 ? "2024-06-01" : "2024-09-01";
        }
        const std::string id = add(std::move(person));
        if (fate >= 55 && coin(60)) {
            const std::string partner =
                add({{"sex", std::string(his) == "male" ? "female" : "male"}});
            Json children = Json::array();
            for (int i = upTo(2); i > 0; --i) {
                children.push_back(add({{"sex", sex()}}));
            }
            if (child && fate >= 70 && std::string(his) == "male") {
                laterSonsUnions.push_back(unions.size());
            }
            unions.push_back({{"partners", {id, partner}}, {"children", children}});
        }
        return id;
    }

    Json document() {
        persons = Json::array();
        unions = Json::array();
        next = 0;
        laterSonsUnions.clear();
        const bool man = coin(50);
        const std::string deceased =
            add({{"sex", man ? "male" : "female"}, {"died", "2024-03-10"}});
        Json own = {{"partners", {deceased}}, {"children", Json::array()}};
        if (coin(60)) {
            own["partners"].push_back(add({{"sex", man ? "female" : "male"}}));
        }
        Json father = {{"sex", "male"}};
        if (coin(60)) {
            father["died"] = "2000";
        }
        Json mother = {{"sex", "female"}};
        const bool motherAlive = coin(50);
        if (!motherAlive) {
            mother["died"] = "2000";
        }
        Json parents = {{"partners", {add(father), add(mother)}}, {"children", {deceased}}};
        for (int i = upTo(3); i > 0; --i) {
            own["children"].push_back(relative(true));
        }
        for (int i = upTo(2); i > 0; --i) {
            parents["children"].push_back(relative());
        }
        Json held;
        switch (upTo(5)) {
        case 0:
        case 1:
            held = {{"unborn", true}};
            break;
        case 2:
            held = {{"sex", sex()}, {"missing", true}};
            break;
        default:
            held = {{"hermaphrodite", true}};
            if (coin(30)) {
                held["hermaphroditeView"] = "companions";
            }
        }
        const bool wife = man && own["partners"].size() == 2;
        const int place = upTo(2);
        if (held.contains("unborn") && !wife && !motherAlive && laterSonsUnions.empty()) {
            held = {{"hermaphrodite", true}};
        }
        const std::string u = add(held);
        const bool posthumous = held.contains("unborn") && !laterSonsUnions.empty() &&
                                (coin(80) || (!wife && !motherAlive));
        if (posthumous) {
            // The posthumous child of a son who died after the deceased.
            unions[laterSonsUnions.front()]["children"].push_back(u);
            ++posthumousChildren;
        } else if (held.contains("unborn")) {
            (wife && (place == 0 || !motherAlive) ? own : parents)["children"].push_back(u);
        } else if (place == 0) {
            own["children"].push_back(u);
        } else if (place == 1 || !held.contains("hermaphrodite")) {
            parents["children"].push_back(u);
        } else {
            // A brother who died before the deceased, the hermaphrodite his child.
            const std::string brother = add({{"sex", "male"}, {"died", "2000"}});
            parents["children"].push_back(brother);
            unions.push_back({{"partners", {brother}}, {"children", {u}}});
        }
        unions.push_back(own);
        unions.push_back(parents);
        return {{"harzel", 2},
                {"deceased", deceased},
                {"divided", "2025-01-01"},
                {"persons", persons},
                {"unions", unions}};
    }
};

TEST(HeldFamilyProperties, LaterDeathsAndTheHermaphroditeKeepEveryOutcomeWhole) {
    RandomPeople families;
    int laterDeaths = 0;
    int hermaphrodites = 0;
    int undivided = 0;
    for (int n = 0; n < 300; ++n) {
        const Json family = families.document();
        SCOPED_TRACE(family.dump());
        const statute::Refusable<statute::FamilyTree> tree =
            statute::readFamilyInput(statute::test::treeValueOf(family));
        ASSERT_TRUE(tree) << tree.refusal().message;
        const Refusable<HeldFamily> held = divideHeldFamily(*tree, std::nullopt);
        if (held.refused() && held.refusal().source == ComparisonRefusal::Source::succession) {
            // A later deceased with nobody to take from him in some outcome,
            // which the composition of later deaths does not divide.
            ++undivided;
            continue;
        }
        ASSERT_TRUE(held) << held.refusal().message;
        const HeldDivision& division = held->hanafi;
        laterDeaths += hasLaterDeaths(*tree) ? 1 : 0;
        bool whole = true;
        for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
            // The held shares are each person's whole part of the first
            // estate in that outcome, later deaths included.
            Fraction parts;
            for (const ComparedPerson& person : held->outcomes[o].comparison.persons) {
                parts += person.hanafi;
            }
            std::int64_t sum = 0;
            for (const HeldShare& share : division.shares) {
                sum += share.byOutcome[o] * share.count;
            }
            EXPECT_EQ(Fraction(sum, division.denominator).text(), parts.text()) << o;
            if (division.outcomes[o].division.toTreasury()) {
                whole = false;
                continue;
            }
            EXPECT_EQ(parts.text(), "1") << "outcome " << o;
        }
        std::int64_t paid = division.reserve;
        for (const HeldShare& share : division.shares) {
            paid += share.now * share.count;
        }
        if (whole) {
            EXPECT_EQ(paid, division.denominator);
        }
        EXPECT_GE(division.reserve, 0);
        if (division.heir.kind != UncertainKind::hermaphrodite) {
            for (const HeldShare& share : division.shares) {
                EXPECT_EQ(share.now, share.uncertain ? 0
                                                     : *std::min_element(share.byOutcome.begin(),
                                                                         share.byOutcome.end()))
                    << share.personKey;
            }
            continue;
        }
        ++hermaphrodites;
        EXPECT_EQ(division.reserve, 0);
        const HeldShare& him = division.shares.back();
        ASSERT_TRUE(him.uncertain);
        const auto [least, most] = std::minmax(him.byOutcome[0], him.byOutcome[1]);
        if (division.heir.view == HermaphroditeView::companions) {
            for (const HeldShare& share : division.shares) {
                EXPECT_EQ(share.now * 2, share.byOutcome[0] + share.byOutcome[1])
                    << share.personKey;
            }
            continue;
        }
        EXPECT_EQ(him.now, least);
        ASSERT_TRUE(division.paidBy);
        EXPECT_EQ(him.byOutcome[*division.paidBy], least);
        (void)most;
        for (const HeldShare& share : division.shares) {
            EXPECT_EQ(share.now, share.byOutcome[*division.paidBy]) << share.personKey;
        }
    }
    // The families are what the test claims to cover.
    EXPECT_GT(laterDeaths, 100);
    EXPECT_GT(hermaphrodites, 100);
    EXPECT_GE(families.posthumousChildren, 5);
    EXPECT_LT(undivided, 30) << undivided;
}

} // namespace
} // namespace harzel::family
