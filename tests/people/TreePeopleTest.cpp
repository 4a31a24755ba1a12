// SPDX-License-Identifier: GPL-3.0-or-later
// A tree of the first format read into persons and unions and the tree
// derived from them again: every random tree of the property tests divides
// as it did when read directly, by the Code and beside it by Hanafi law,
// to the heirs' places, roles, notes and reasons.
#include "harzel/TreePeople.h"

#include "TreeJson.h"
#include "TreeMaker.h"
#include "harzel/FamilyComparison.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::statute {
namespace {

using test::Json;
using test::treeValueOf;

// A division as text, field by field, for one comparison.
std::string divisionText(const Refusable<StatutoryDivision>& division) {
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
        text += note + "\n";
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
