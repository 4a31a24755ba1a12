// SPDX-License-Identifier: GPL-3.0-or-later
// A tree of the first format read into persons and unions and the tree
// derived from them again: every random tree of the property tests divides
// as it did when read directly, by the Code and beside it by Hanafi law,
// to the heirs' places, roles, notes and reasons.
#include "harzel/TreePeople.h"

#include "TreeJson.h"
#include "TreeMaker.h"
#include "harzel/FamilyComparison.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace harzel::statute {
namespace {

using test::Json;
using test::treeValueOf;

// A division as text, field by field, for one comparison.
std::string divisionText(const Refusable<StatutoryDivision>& division, bool withNotes = true) {
    if (!division) {
        return "refused: " + division.refusal().message;
    }
    std::string text = std::to_string(division->parentela) + " " + division->state.text() + " " +
                       division->disposable.text() + "\n";
    for (const StatutoryHeir& heir : division->heirs) {
        text +=
            heir.key + " " + heir.name + " " + heir.share.text() + " " + heir.reserved.text() + " ";
        for (const std::string& path : heir.paths) {
            text += path + ",";
        }
        for (const StatuteRole role : heir.roles) {
            text += std::string(roleKey(role)) + ",";
        }
        text += "\n";
    }
    for (const std::string& note : division->notes) {
        text += withNotes ? note + "\n" : "";
    }
    return text;
}

std::string comparisonText(const family::Refusable<family::FamilyComparison>& comparison) {
    if (!comparison) {
        return "refused: " + comparison.refusal().message;
    }
    std::string text;
    for (const family::ComparedPerson& person : comparison->persons) {
        text += person.key + " " + person.path + " " + person.hanafi.text() + " " +
                person.statutory.text() + " " + person.hanafiReason + " | " +
                person.statutoryBasis + "\n";
    }
    for (const std::string& note : comparison->notes) {
        text += note + "\n";
    }
    return text;
}

TEST(TreePeople, EveryRandomTreeDividesAsItDidReadDirectly) {
    int converted = 0;
    for (const bool withSex : {false, true}) {
        test::TreeMaker maker(withSex ? 1453 : 20240301, withSex);
        for (int round = 0; round < 500; ++round) {
            Json json = maker.tree();
            if (round % 4 == 0) {
                json["deathDate"] = "2010-05-01";
            }
            const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(json));
            ASSERT_TRUE(read) << read.refusal().message;
            const std::optional<TreePeople> people = treeToPeople(*read);
            if (!people) {
                continue;
            }
            ++converted;
            SCOPED_TRACE(json.dump());
            const Refusable<FamilyTree> derived = deceasedTree(*people);
            ASSERT_TRUE(derived) << derived.refusal().message;
            EXPECT_EQ(derived->deathDate, read->deathDate);
            EXPECT_EQ(divisionText(divideByStatute(*derived)),
                      divisionText(divideByStatute(*read)));
            if (withSex) {
                EXPECT_EQ(comparisonText(family::compareFamily(*derived, std::nullopt)),
                          comparisonText(family::compareFamily(*read, std::nullopt)));
            }
        }
    }
    EXPECT_GT(converted, 600);
}

// The tree does not say whose the children are beside the deceased: the
// spouse alive at his death is their other parent; a spouse who died
// before him had none by him.
TEST(TreePeople, TheSpouseAtHisDeathIsTheOtherParentOfHisChildren) {
    const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(Json::parse(R"({"sex": "male",
        "spouse": [{"id": "X", "alive": false}, {"id": "W", "name": "Ayşe"}],
        "children": [{"id": "S", "alive": true, "sex": "male"}],
        "siblings": [{"id": "B", "alive": true}]})")));
    ASSERT_TRUE(read) << read.refusal().message;
    const std::optional<TreePeople> people = treeToPeople(*read);
    ASSERT_TRUE(people.has_value());
    std::vector<std::string> unions;
    for (const FamilyUnion& u : people->people.unions) {
        std::string text;
        for (const std::string& partner : u.partners) {
            text += partner + "+";
        }
        text += ":";
        for (const UnionChild& child : u.children) {
            text += " " + child.id;
        }
        unions.push_back(text);
    }
    // His parents are not entered: their union has no partner and still
    // makes B his brother.
    EXPECT_EQ(unions, (std::vector<std::string>{"deceased+X+:", "deceased+W+: S", ": deceased B"}));

    // The living spouse before the dead one keeps his place in the list.
    const Refusable<FamilyTree> first = readFamilyTree(
        treeValueOf(Json::parse(R"({"spouse": [{"alive": true}, {"id": "X", "alive": false}]})")));
    ASSERT_TRUE(first) << first.refusal().message;
    const Refusable<FamilyTree> derived = deceasedTree(*treeToPeople(*first));
    ASSERT_TRUE(derived) << derived.refusal().message;
    ASSERT_EQ(derived->spouses.size(), 2u);
    EXPECT_EQ(derived->spouses[0].path, "spouse[0]");
    EXPECT_EQ(derived->spouses[0].key(), "spouse");
    EXPECT_TRUE(derived->spouses[0].alive);
    EXPECT_EQ(derived->spouses[1].path, "spouse[1]");
}

// Every person of a family by key: his shares by both laws, every later
// deceased's part, the Code's heirs with their reserved shares. Where a
// person first stands may differ: his later family's children are also
// the first deceased's grandchildren among the persons.
std::string sharesText(const family::Refusable<family::FamilyComparison>& comparison) {
    if (!comparison) {
        return "refused: " + comparison.refusal().message;
    }
    // Those who take under Hanafi law alone stand in the order the tree
    // first names them.
    std::vector<std::string> lines;
    for (const family::ComparedPerson& person : comparison->persons) {
        lines.push_back(person.key + " " + person.hanafi.text() + " " + person.statutory.text() +
                        " " + person.reserved.text() + "\n");
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    for (const family::LaterDeath& death : comparison->laterDeaths) {
        text += "later " + death.key + " " + death.passed.text() + "\n";
    }
    for (const StatutoryHeir& heir : comparison->statutory.heirs) {
        text += "heir " + heir.key + " " + heir.share.text() + " " + heir.reserved.text() + "\n";
    }
    text += "state " + comparison->statutory.state.text() + "\n";
    return text;
}

// Ahmet's family as a tree of the first format: Ali dies after him and his
// own family names his parents and brother by the ids of the first tree.
const char* const ahmetsTree = R"({"sex": "male", "deathDate": "2024-03-10",
    "spouse": {"id": "P2", "name": "Ayşe", "sex": "female"},
    "children": [{"id": "P3", "name": "Mehmet", "sex": "male", "alive": true},
                 {"id": "P4", "name": "Ali", "sex": "male", "alive": true,
                  "laterDeath": {"deathDate": "2024-09-01",
                    "spouse": {"id": "P5", "name": "Zehra", "sex": "female"},
                    "children": [{"id": "P6", "name": "Can", "sex": "male", "alive": true}],
                    "father": {"id": "P1", "name": "Ahmet", "alive": false},
                    "mother": {"id": "P2", "name": "Ayşe", "alive": true},
                    "siblings": [{"id": "P3", "name": "Mehmet", "sex": "male", "alive": true}]}}]})";

TEST(TreePeople, ALaterDeathsFamilyJoinsTheSamePersons) {
    const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(Json::parse(ahmetsTree)));
    ASSERT_TRUE(read) << read.refusal().message;
    const std::optional<TreePeople> people = treeToPeople(*read);
    ASSERT_TRUE(people.has_value());
    std::vector<std::string> persons;
    for (const PersonRecord& person : people->people.persons) {
        persons.push_back(person.id + " " + person.name +
                          (person.died ? " " + person.died->text : ""));
    }
    // Ahmet's id is the one his son's family gives him; Ali died on his date.
    EXPECT_EQ(persons, (std::vector<std::string>{"P1 Ahmet 2024-03-10", "P2 Ayşe", "P3 Mehmet",
                                                 "P4 Ali 2024-09-01", "P5 Zehra", "P6 Can"}));
    std::vector<std::string> unions;
    for (const FamilyUnion& u : people->people.unions) {
        std::string text;
        for (const std::string& partner : u.partners) {
            text += partner + "+";
        }
        text += ":";
        for (const UnionChild& child : u.children) {
            text += " " + child.id;
        }
        unions.push_back(text);
    }
    // Ali was born of Ahmet and Ayşe's union: his family's parents are its
    // partners, his brother its child already.
    EXPECT_EQ(unions, (std::vector<std::string>{"P1+P2+: P3 P4", ": P1", "P4+P5+: P6"}));

    const Refusable<FamilyTree> derived = deceasedTree(*people);
    ASSERT_TRUE(derived) << derived.refusal().message;
    const auto both = family::compareFamily(*derived, std::nullopt);
    EXPECT_EQ(sharesText(both), sharesText(family::compareFamily(*read, std::nullopt)));
    // Hanafi: Ayşe 1/8 and 1/6 of Ali's 7/16; the Code: a quarter of Ali's
    // 3/8 to Zehra, the rest to Can.
    EXPECT_EQ(sharesText(both),
              "P2 19/96 1/4 1/4\nP3 7/16 3/8 3/16\nP5 7/128 3/32 3/64\n"
              "P6 119/384 9/32 9/64\nlater P4 3/8\nheir P2 1/4 1/4\n"
              "heir P3 3/8 3/16\nheir P5 3/32 3/64\nheir P6 9/32 9/64\nstate 0\n");
}

// "Q12": one text after another, as the ids and names below are made.
std::string numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

// Every person node of a tree JSON gets an id and a name, so that a later
// family can name him again; the spouse `true` becomes an object.
void nameEveryone(Json& tree, int& next) {
    const auto one = [&](Json& p, const auto& self) -> void {
        p["id"] = numbered("Q", next);
        p["name"] = numbered("K", next);
        ++next;
        if (p.contains("children")) {
            for (Json& child : p["children"]) {
                self(child, self);
            }
        }
    };
    if (tree.contains("spouse")) {
        one(tree["spouse"], one);
    }
    for (const char* list : {"children", "siblings"}) {
        if (tree.contains(list)) {
            for (Json& p : tree[list]) {
                one(p, one);
            }
        }
    }
    for (const char* parent : {"father", "mother"}) {
        if (tree.contains(parent)) {
            one(tree[parent], one);
        }
    }
    if (tree.contains("grandparents")) {
        for (auto& [key, value] : tree["grandparents"].items()) {
            if (value.is_array()) {
                for (Json& p : value) {
                    one(p, one);
                }
            } else {
                one(value, one);
            }
        }
    }
}

// A person of the first tree as a later family names him: the same ids,
// life and children, his bars (towards the first deceased) left out.
Json copied(Json p) {
    p.erase("status");
    if (p.contains("children")) {
        for (Json& child : p["children"]) {
            child = copied(child);
        }
    }
    return p;
}

// The later family of the first tree's child `x`: his parents, brothers
// and sisters and grandparents as the first tree gives them, his children
// there and new ones, and maybe a wife.
Json laterFamilyOf(const Json& tree, std::size_t x, test::TreeMaker& maker, int& next) {
    const Json& child = tree["children"][x];
    Json family = {{"deathDate", "2021-06-01"}};
    Json children = Json::array();
    if (child.contains("children")) {
        for (const Json& c : child["children"]) {
            children.push_back(copied(c));
        }
    }
    Json more = maker.persons(1, false);
    for (Json& p : more) {
        Json holder = {{"children", Json::array({p})}};
        nameEveryone(holder, next);
        children.push_back(holder["children"][0]);
    }
    if (!children.empty()) {
        family["children"] = children;
    }
    if (next % 2 == 0) {
        family["spouse"] = {{"id", numbered("Q", next)}, {"name", "eş"}, {"alive", true}};
        ++next;
    }
    const bool male = tree["sex"] == "male";
    family[male ? "father" : "mother"] = {{"id", "D0"}, {"name", "Ahmet"}, {"alive", false}};
    if (tree.contains("spouse") && tree["spouse"]["alive"] == true) {
        Json other = tree["spouse"];
        other.erase("sex");
        family[male ? "mother" : "father"] = other;
    }
    Json siblings = Json::array();
    for (std::size_t i = 0; i < tree["children"].size(); ++i) {
        if (i != x) {
            siblings.push_back(copied(tree["children"][i]));
        }
    }
    if (!siblings.empty()) {
        family["siblings"] = siblings;
    }
    // The first deceased's parents are this family's grandparents on his side.
    const Json& g = tree["grandparents"];
    const std::string side = male ? "paternal" : "maternal";
    const bool hasSide = g.contains("paternalGrandfather") || g.contains("paternalGrandmother") ||
                         g.contains("paternalChildren");
    const bool hasMaternal = g.contains("maternalGrandfather") ||
                             g.contains("maternalGrandmother") || g.contains("maternalChildren");
    Json grandparents = Json::object();
    for (const auto& [parent, place, needed] :
         {std::tuple{"father", "Grandfather", hasSide}, {"mother", "Grandmother", hasMaternal}}) {
        if (tree.contains(parent)) {
            grandparents[side + place] = copied(tree[parent]);
        } else if (needed) {
            // Not entered beside his parents: dead, his place his key.
            grandparents[side + place] = {{"id", parent}, {"alive", false}};
        }
    }
    if (tree.contains("siblings")) {
        Json uncles = Json::array();
        for (const Json& s : tree["siblings"]) {
            uncles.push_back(copied(s));
        }
        grandparents[side + "Children"] = uncles;
    }
    if (!grandparents.empty()) {
        family["grandparents"] = grandparents;
    }
    return family;
}

// Random trees in which a living child of the deceased dies after him:
// read into persons and unions, each divides as read, by both laws.
TEST(TreePeople, EveryRandomTreeWithALaterDeathDividesAsItDidReadDirectly) {
    test::TreeMaker maker(1071, true);
    int converted = 0;
    int tried = 0;
    for (int round = 0; round < 1000; ++round) {
        Json json = maker.tree();
        json["deathDate"] = "2020-06-01";
        int next = 1;
        nameEveryone(json, next);
        std::vector<std::size_t> candidates;
        if (json.contains("children")) {
            for (std::size_t i = 0; i < json["children"].size(); ++i) {
                const Json& c = json["children"][i];
                if (c["alive"] == true && !c.contains("status") && !c.contains("adopted")) {
                    candidates.push_back(i);
                }
            }
        }
        if (candidates.empty()) {
            // A son alive at the death, to die after him.
            json["children"].push_back(
                {{"alive", true}, {"sex", "male"}, {"id", numbered("Q", next)}, {"name", "oğul"}});
            ++next;
            candidates.push_back(json["children"].size() - 1);
        }
        const std::size_t x = candidates[static_cast<std::size_t>(round) % candidates.size()];
        json["children"][x]["laterDeath"] = laterFamilyOf(json, x, maker, next);
        const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(json));
        ASSERT_TRUE(read) << read.refusal().message << "\n" << json.dump();
        ++tried;
        const std::optional<TreePeople> people = treeToPeople(*read);
        if (!people) {
            continue;
        }
        ++converted;
        SCOPED_TRACE(json.dump());
        const Refusable<FamilyTree> derived = deceasedTree(*people);
        ASSERT_TRUE(derived) << derived.refusal().message;
        // The first estate by the Code to the heirs' places, and every
        // estate by both laws. The notes may say more: the later family's
        // persons are the first deceased's relatives too (an adopted
        // great-grandchild, an heir's unworthy child), who take nothing.
        EXPECT_EQ(divisionText(divideByStatute(*derived), false),
                  divisionText(divideByStatute(*read), false));
        EXPECT_EQ(sharesText(family::compareFamily(*derived, std::nullopt)),
                  sharesText(family::compareFamily(*read, std::nullopt)));
    }
    EXPECT_EQ(tried, 1000);
    EXPECT_GT(converted, tried * 9 / 10);
}

// The persons of a tree are a document of their own: written, they read
// back as they were, the union of parents nobody entered included.
TEST(TreePeople, ItsPersonsAreWrittenAndReadBack) {
    const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(Json::parse(R"({"sex": "male",
        "siblings": [{"id": "B", "alive": true}, {"id": "C", "alive": false}]})")));
    ASSERT_TRUE(read) << read.refusal().message;
    const std::optional<TreePeople> people = treeToPeople(*read);
    ASSERT_TRUE(people.has_value());
    PeopleDocument document;
    document.people = people->people;
    document.deceased = people->deceased;
    const std::string written = peopleDocumentJson(document);
    const Refusable<PeopleDocument> again = readPeopleDocument(treeValueOf(Json::parse(written)));
    ASSERT_TRUE(again) << again.refusal().message;
    EXPECT_EQ(peopleDocumentJson(*again), written);
    ASSERT_FALSE(again->people.unions.empty());
    EXPECT_TRUE(again->people.unions.back().partners.empty());
    EXPECT_EQ(again->people.unions.back().children.size(), 3u);
}

TEST(TreePeople, ATreeTheUnionsCannotHoldStaysAsRead) {
    const char* trees[] = {
        // his own family says who a later deceased's heirs are
        R"({"children": [{"id": "S", "alive": true, "laterDeath": {"deathDate": "2024-05-01",
            "children": [{"alive": true}]}}], "deathDate": "2024-01-01"})",
        // one person at two places
        R"({"children": [{"id": "C", "alive": false, "children": [{"id": "G", "alive": true}]},
            {"id": "D", "alive": false, "children": [{"id": "G", "alive": true}]}]})",
        // a father entered as a woman
        R"({"father": {"alive": true, "sex": "female"}})",
    };
    for (const char* tree : trees) {
        SCOPED_TRACE(tree);
        const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(Json::parse(tree)));
        ASSERT_TRUE(read) << read.refusal().message;
        EXPECT_FALSE(treeToPeople(*read).has_value());
    }
}

} // namespace
} // namespace harzel::statute
