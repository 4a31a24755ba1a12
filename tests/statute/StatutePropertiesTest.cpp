// SPDX-License-Identifier: GPL-3.0-or-later
// What every division keeps, over random family trees: the shares and the
// State's part add up to exactly 1, each reserved share lies between 0 and
// the share, and the disposable part between 0 and 1.
#include "TreeJson.h"

#include <gtest/gtest.h>
#include <random>

namespace harzel::statute::test {
namespace {

using Json = nlohmann::ordered_json;

class TreeMaker {
public:
    explicit TreeMaker(unsigned seed) : random_(seed) {}

    Json person(int depth, bool mayBeAdopted) {
        Json p = {{"alive", chance(50)}};
        if (p["alive"] && chance(10)) {
            p["status"] = chance(50) ? "unworthy" : "disinherited";
        }
        if (mayBeAdopted && chance(10)) {
            p["adopted"] = true;
        }
        if (depth > 0 && chance(60)) {
            p["children"] = persons(depth - 1, true);
        }
        return p;
    }

    Json persons(int depth, bool mayBeAdopted) {
        Json list = Json::array();
        const int count = below(4);
        for (int i = 0; i < count; ++i) {
            list.push_back(person(depth, mayBeAdopted));
        }
        return list;
    }

    Json tree() {
        Json t = Json::object();
        if (chance(30)) {
            t["deathDate"] = chance(50) ? "2005-06-01" : "2020-06-01";
        }
        if (chance(50)) {
            t["spouse"] = Json{{"alive", chance(80)}};
        }
        if (chance(40)) {
            t["children"] = persons(3, true);
        }
        for (const char* parent : {"father", "mother"}) {
            if (chance(60)) {
                Json p = person(0, false);
                p["children"] = persons(2, true);
                t[parent] = p;
            }
        }
        if (chance(50)) {
            t["siblings"] = persons(2, true);
        }
        Json g = Json::object();
        for (const char* grandparent : {"paternalGrandfather", "paternalGrandmother",
                                        "maternalGrandfather", "maternalGrandmother"}) {
            if (chance(50)) {
                Json p = person(0, false);
                p["children"] = persons(2, true);
                g[grandparent] = p;
            }
        }
        for (const char* common : {"paternalChildren", "maternalChildren"}) {
            if (chance(50)) {
                g[common] = persons(2, true);
            }
        }
        t["grandparents"] = g;
        return t;
    }

private:
    bool chance(int percent) { return below(100) < percent; }
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    std::mt19937 random_;
};

TEST(StatutoryDivisionProperties, SharesAddUpAndReservesStayInside) {
    TreeMaker maker(20240301);
    int byParentela[4] = {0, 0, 0, 0};
    for (int round = 0; round < 3000; ++round) {
        const std::string json = maker.tree().dump();
        SCOPED_TRACE(json);
        const Refusable<StatutoryDivision> division = divisionOf(json);
        ASSERT_TRUE(division) << division.refusal().message;
        ++byParentela[division->parentela];
        Fraction total = division->state;
        Fraction reserved;
        for (const StatutoryHeir& heir : division->heirs) {
            EXPECT_TRUE(Fraction() < heir.share) << heir.key;
            EXPECT_TRUE(Fraction() <= heir.reserved && heir.reserved <= heir.share) << heir.key;
            total += heir.share;
            reserved += heir.reserved;
        }
        EXPECT_EQ(total, Fraction::whole(1));
        EXPECT_EQ(division->disposable, Fraction::whole(1) - reserved);
        EXPECT_TRUE(Fraction() <= division->disposable &&
                    division->disposable <= Fraction::whole(1));
        EXPECT_EQ(division->state == Fraction::whole(1), division->heirs.empty());
    }
    // The trees reach every parentela and the State, so that each rule was tried.
    for (const int count : byParentela) {
        EXPECT_GT(count, 20);
    }
}

} // namespace
} // namespace harzel::statute::test
