// SPDX-License-Identifier: GPL-3.0-or-later
// Random family trees for the property tests: any depth of descendants under
// every list, some persons predeceased, unworthy, disinherited or adopted.
#pragma once

#include <nlohmann/json.hpp>
#include <random>

namespace harzel::statute::test {

using Json = nlohmann::ordered_json;

// Draws JSON trees from one seeded engine: tree() fills the top level, while person() and
// persons() call each other for the descendants, one degree less deep each time, until depth 0
// ends the recursion. Every draw advances the shared engine, so adding, removing or reordering a
// draw changes all the trees that follow for the same seed.
class TreeMaker {
public:
    // withSex: every person and the deceased get a sex, as Hanafi law needs.
    TreeMaker(unsigned seed, bool withSex) : random_(seed), withSex_(withSex) {}

    Json person(int depth, bool mayBeAdopted) {
        Json p = {{"alive", chance(50)}};
        if (withSex_) {
            p["sex"] = chance(50) ? "male" : "female";
        }
        // Only a living person gets a status; for a dead one the second draw is not even made.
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
        // From 0 to 3 persons, so a list may be present but empty.
        const int count = below(4);
        for (int i = 0; i < count; ++i) {
            list.push_back(person(depth, mayBeAdopted));
        }
        return list;
    }

    Json tree() {
        Json t = Json::object();
        if (withSex_) {
            t["sex"] = chance(50) ? "male" : "female";
        }
        if (chance(30)) {
            // One date on each side of 10 May 2007, from which siblings have no reserved share.
            t["deathDate"] = chance(50) ? "2005-06-01" : "2020-06-01";
        }
        if (chance(50)) {
            t["spouse"] = Json{{"alive", chance(80)}};
        }
        if (chance(40)) {
            // Depth 3 allows up to four generations: children down to great-great-grandchildren.
            t["children"] = persons(3, true);
        }
        for (const char* parent : {"father", "mother"}) {
            if (chance(60)) {
                // Depth 0 keeps person() from adding children; they are drawn separately below.
                Json p = person(0, false);
                // The key already tells the sex. Erasing does nothing when none was drawn.
                p.erase("sex");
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
                p.erase("sex");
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
    // below(100) gives 0 to 99, so chance(30) holds for the 30 values 0 to 29.
    bool chance(int percent) { return below(100) < percent; }
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    std::mt19937 random_;
    bool withSex_;
};

} // namespace harzel::statute::test
