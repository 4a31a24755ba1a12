// SPDX-License-Identifier: GPL-3.0-or-later
// The Hanafi side of whole family trees where the 22 classes do not name the
// persons as they stand: agnates beyond the residuary classes, descendants
// below the third generation, and persons related by two ties. The shares
// are the books' (the Sirâciyye and Dürrü'l-Muhtâr), worked by hand.
#include "TreeJson.h"
#include "TreeMaker.h"
#include "harzel/FamilyComparison.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace harzel::family {
namespace {

using statute::test::Json;
using statute::test::TreeMaker;
using statute::test::treeOf;

struct TreeCase {
    const char* name;
    const char* tree;
    const char* shares; // "KEY=share ...": every key named, 0 for one who takes nothing
};

void PrintTo(const TreeCase& row, std::ostream* out) {
    *out << row.name;
}

std::map<std::string, Fraction> hanafiShares(const FamilyComparison& comparison) {
    std::map<std::string, Fraction> shares;
    for (const ComparedPerson& person : comparison.persons) {
        shares[person.key] += person.hanafi;
    }
    return shares;
}

// A predeceased male with one child: `"alive": false` links in a line.
constexpr const char* brothersSonsSon =
    R"({"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
        {"id": "N", "alive": true, "sex": "male"}]}]})";

const TreeCase cases[] = {
    {"WidowAndFullBrothersSonsSon",
     R"({"sex": "male", "spouse": {"id": "W"}, "siblings": [{"alive": false, "sex": "male",
         "children": [{"alive": false, "sex": "male", "children": [
         {"id": "N", "alive": true, "sex": "male"}]}]}]})",
     "W=1/4 N=3/4"},
    {"BrothersLineBeforeTheUncle",
     R"({"sex": "male", "siblings": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"id": "N", "alive": true, "sex": "male"}]}]}],
         "grandparents": {"paternalChildren": [{"id": "U", "alive": true, "sex": "male"}]}})",
     "N=1 U=0"},
    {"NearerDegreeBeforeTheStrongerTie",
     R"({"sex": "male", "father": {"alive": false, "children": [{"alive": false, "sex": "male",
         "children": [{"id": "P", "alive": true, "sex": "male"}]}]},
         "siblings": [{"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male",
         "children": [{"id": "N", "alive": true, "sex": "male"}]}]}]})",
     "P=1 N=0"},
    {"FullTieBeforeConsanguineAtOneDegree",
     R"({"sex": "female", "spouse": {"id": "H"}, "grandparents": {"paternalGrandfather": {
         "alive": false, "children": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"id": "C", "alive": true, "sex": "male"}]}]}]},
         "paternalChildren": [{"alive": false, "sex": "male", "children": [{"alive": false,
         "sex": "male", "children": [{"id": "U1", "alive": true, "sex": "male"},
         {"id": "U2", "alive": true, "sex": "male"}]}]}]}})",
     "H=1/2 U1=1/4 U2=1/4 C=0"},
    {"WidowGreatGreatGrandsonAndBrother",
     R"({"sex": "male", "spouse": {"id": "W"}, "siblings": [{"id": "B", "alive": true,
         "sex": "male"}], "children": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"id": "G", "alive": true, "sex": "male"}]}]}]}]})",
     "W=1/8 G=7/8 B=0"},
    {"GreatGreatGranddaughterAndBrother",
     R"({"sex": "male", "siblings": [{"id": "B", "alive": true, "sex": "male"}], "children": [
         {"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"id": "G", "alive": true,
         "sex": "female"}]}]}]}]})",
     "G=1/2 B=1/2"},
    // A generation left empty between the daughter and the lowest one: the
    // lowest still completes the two thirds.
    {"DaughterAndALowDaughterCompleteTheTwoThirds",
     R"({"sex": "male", "siblings": [{"id": "B", "alive": true, "sex": "male"}], "children": [
         {"id": "D", "alive": true, "sex": "female"}, {"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male",
         "children": [{"id": "X", "alive": true, "sex": "female"}]}]}]}]})",
     "D=1/2 X=1/6 B=1/3"},
    // Beside two daughters the son's daughter and her brother's daughter have
    // no share; the boy two generations below them makes them residuaries.
    {"LowBoyMakesTheDaughtersAboveHimResiduaries",
     R"({"sex": "male", "children": [{"id": "D1", "alive": true, "sex": "female"},
         {"id": "D2", "alive": true, "sex": "female"}, {"alive": false, "sex": "male", "children": [
         {"id": "SD", "alive": true, "sex": "female"}, {"alive": false, "sex": "male", "children": [
         {"id": "SSD", "alive": true, "sex": "female"}, {"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"id": "G", "alive": true, "sex": "male"},
         {"id": "GD", "alive": true, "sex": "female"}]}]}]}]}]})",
     "D1=1/3 D2=1/3 G=2/15 GD=1/15 SD=1/15 SSD=1/15"},
    {"BelowTheNearestMaleNobodyTakes",
     R"({"sex": "female", "children": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"id": "G", "alive": true, "sex": "male", "children": [{"id": "GS", "alive": true,
         "sex": "male"}, {"id": "GD", "alive": true, "sex": "female"}]}]}]}]}]})",
     "G=1 GS=0 GD=0"},
    {"HusbandWhoIsHerUnclesSon",
     R"({"sex": "female", "spouse": {"id": "H", "sex": "male"}, "grandparents": {
         "paternalChildren": [{"alive": false, "sex": "male", "children": [
         {"id": "H", "alive": true, "sex": "male"}, {"id": "K", "alive": true, "sex": "male"}]}]}})",
     "H=3/4 K=1/4"},
    {"MaternalBrotherWhoIsAnUnclesSon",
     R"({"sex": "male", "mother": {"alive": false, "children": [{"id": "M", "alive": true,
         "sex": "male"}]}, "grandparents": {"paternalChildren": [{"alive": false, "sex": "male",
         "children": [{"id": "M", "alive": true, "sex": "male"},
         {"id": "K", "alive": true, "sex": "male"}]}]}})",
     "M=7/12 K=5/12"},
    {"AgnateAndDistantKindredAgnateListedFirst",
     R"({"sex": "male", "siblings": [{"id": "B", "alive": true, "sex": "male"}], "children": [
         {"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"id": "G", "alive": true, "sex": "male"}]}]}, {"alive": false, "sex": "female",
         "children": [{"alive": false, "sex": "female", "children": [
         {"id": "G", "alive": true, "sex": "male"}]}]}]})",
     "G=1 B=0"},
    {"AgnateAndDistantKindredDaughterListedFirst",
     R"({"sex": "male", "siblings": [{"id": "B", "alive": true, "sex": "male"}], "children": [
         {"alive": false, "sex": "female", "children": [{"alive": false, "sex": "female",
         "children": [{"id": "G", "alive": true, "sex": "male"}]}]}, {"alive": false,
         "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"id": "G", "alive": true, "sex": "male"}]}]}]})",
     "G=1 B=0"},
};

class HanafiTreeRows : public testing::TestWithParam<TreeCase> {};

TEST_P(HanafiTreeRows, GivesTheBooksShares) {
    const TreeCase& row = GetParam();
    const Refusable<FamilyComparison> comparison = compareFamily(treeOf(row.tree), std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    const std::map<std::string, Fraction> shares = hanafiShares(*comparison);
    std::istringstream expected(row.shares);
    std::string item;
    while (expected >> item) {
        const std::string key = item.substr(0, item.find('='));
        SCOPED_TRACE(key);
        const auto found = shares.find(key);
        const Fraction share = found == shares.end() ? Fraction() : found->second;
        EXPECT_EQ(share.text(), item.substr(item.find('=') + 1));
    }
    Fraction total;
    for (const auto& [key, share] : shares) {
        total += share;
    }
    EXPECT_EQ(total.text(), "1");
}

INSTANTIATE_TEST_SUITE_P(Trees, HanafiTreeRows, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HanafiTree, NotesWhereTheFarPersonsStand) {
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(cases[0].tree), std::nullopt);
    ASSERT_TRUE(comparison);
    const std::vector<std::string>& notes = comparison->hanafi.family.notes;
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0],
              "Yeğeninin çocuğu en yakın asabe olduğundan Hanefî tarafında "
              "\"Erkek Kardeşin Oğlu\" sınıfında sayıldı: kardeşlerin oğulları ne kadar aşağı "
              "inerse insin amcalardan, her kolda yakın derece uzaktakinden, ana-baba bir olan "
              "baba bir olandan önce gelir (Sirâciyye ve Dürrü'l-Muhtâr, asabe bâbı).");
    const Refusable<FamilyComparison> husband = compareFamily(treeOf(cases[9].tree), std::nullopt);
    ASSERT_TRUE(husband);
    EXPECT_EQ(husband->persons[0].hanafiReason,
              "Zevc (Kocası): çocuğu bulunmadığı için yarım (1/2) alır. (Nisâ 4/12) Amcanın Oğlu: "
              "daha yakın bir asabe bulunmadığı için asabe olarak kalanı alır. (\"Ferâizi ehline "
              "verin; geriye kalan, ölüye en yakın erkeğindir\" hadisi, Buhârî ve Müslim)");
}

// Every person gets an id from his place, so that the same person can be
// found after his lists are turned round.
void nameEveryone(Json& node, const std::string& path) {
    if (node.is_object() && node.contains("alive")) {
        node["id"] = path;
    }
    if (node.is_object()) {
        for (auto& [field, value] : node.items()) {
            nameEveryone(value, path + "." + field);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            nameEveryone(node[i], path + "[" + std::to_string(i) + "]");
        }
    }
}

// The living persons without children or a mark, with their ids, that one
// id could name twice: a person at two places of the tree.
void leaves(Json& node, std::vector<Json*>& found) {
    if (node.is_object() && node.value("alive", false) && node.contains("sex") &&
        !node.contains("children") && !node.contains("status") && !node.contains("adopted")) {
        found.push_back(&node);
    }
    if (node.is_structured()) {
        for (auto& value : node) {
            leaves(value, found);
        }
    }
}

// Two leaves of one sex in different lists become one person.
bool joinTwo(Json& tree, unsigned pick) {
    std::vector<Json*> found;
    for (const char* field : {"children", "siblings", "grandparents", "father", "mother"}) {
        if (tree.contains(field)) {
            leaves(tree[field], found);
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        Json& a = *found[(i + pick) % found.size()];
        for (Json* b : found) {
            const std::string& aId = a["id"].get_ref<const std::string&>();
            const std::string& bId = (*b)["id"].get_ref<const std::string&>();
            if (b != &a && (*b)["sex"] == a["sex"] &&
                aId.substr(0, aId.rfind('[')) != bId.substr(0, bId.rfind('['))) {
                (*b)["id"] = aId;
                return true;
            }
        }
    }
    return false;
}

void turnListsRound(Json& node) {
    if (node.is_array()) {
        std::reverse(node.begin(), node.end());
    }
    if (node.is_structured()) {
        for (auto& value : node) {
            turnListsRound(value);
        }
    }
}

// Over random trees: the comparison gives each person what the division's
// lines give the places counted for him, each line is taken by as many
// places as it counts persons, the shares and the treasury's add up to one,
// and none of it depends on the order the lists are entered in; in half the
// trees one person stands at two places.
TEST(HanafiTreeProperties, ComparisonAgreesWithTheDivisionInAnyOrder) {
    TreeMaker maker(1071, true);
    int deep = 0;
    int joined = 0;
    for (int round = 0; round < 400; ++round) {
        Json tree = maker.tree();
        nameEveryone(tree, "p");
        if (round % 2 == 0) {
            // Two children of one parent are never one person: such a tree is refused.
            Json two = tree;
            if (joinTwo(two, static_cast<unsigned>(round)) &&
                statute::test::divisionOf(two.dump())) {
                tree = std::move(two);
                ++joined;
            }
        }
        SCOPED_TRACE(tree.dump());
        const Refusable<FamilyComparison> comparison =
            compareFamily(treeOf(tree.dump()), std::nullopt);
        ASSERT_TRUE(comparison) << comparison.refusal().message;
        const HanafiSide& hanafi = comparison->hanafi;
        const Division& division = hanafi.division;
        Fraction total = division.toTreasury() ? Fraction::whole(1) : Fraction();
        for (const ComparedPerson& person : comparison->persons) {
            total += person.hanafi;
        }
        EXPECT_EQ(total.text(), "1");
        if (!division.toTreasury() && !division.kin) {
            for (const DivisionLine& line : division.lines()) {
                int places = 0;
                for (const statute::HanafiPlace& place : hanafi.family.places) {
                    places += (place.entryClass >= 0 && line.heirs.contains(place.entryClass)) ||
                                      (place.distantClass > 0 &&
                                       line.heirs.distantClass == place.distantClass)
                                  ? 1
                                  : 0;
                }
                // A line standing for two classes counts both.
                EXPECT_EQ(places, line.count) << line.label;
            }
        }
        // A person counted in a class that is not his own degree's says so.
        deep += std::any_of(hanafi.family.notes.begin(), hanafi.family.notes.end(),
                            [](const std::string& note) {
                                return note.find(" sayıldı: ") != std::string::npos;
                            })
                    ? 1
                    : 0;
        Json turned = tree;
        turnListsRound(turned);
        const Refusable<FamilyComparison> again =
            compareFamily(treeOf(turned.dump()), std::nullopt);
        ASSERT_TRUE(again) << again.refusal().message;
        EXPECT_EQ(hanafiShares(*again), hanafiShares(*comparison));
    }
    EXPECT_GT(deep, 20);
    EXPECT_GT(joined, 100);
}

Json* nodeWithId(Json& node, const std::string& id) {
    if (node.is_object() && node.value("id", std::string()) == id) {
        return &node;
    }
    if (node.is_structured()) {
        for (auto& value : node) {
            if (Json* found = nodeWithId(value, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Over random trees where an heir dies leaving only a widow or husband, or
// only a sister's children: what he held passes by his own division, and the
// living persons' shares still add up to one and their amounts to the estate.
TEST(HanafiTreeProperties, ALaterDeceasedDividedApartPassesAllHeHeld) {
    TreeMaker maker(1923, true);
    const EstateFigures figures{1'000'000, 0, 0, 0, false};
    int divided = 0;
    for (int round = 0; round < 300; ++round) {
        Json tree = maker.tree();
        nameEveryone(tree, "p");
        const Refusable<FamilyComparison> first = compareFamily(treeOf(tree.dump()), figures);
        ASSERT_TRUE(first) << first.refusal().message;
        std::vector<std::string> heirs;
        for (const ComparedPerson& person : first->persons) {
            if (!person.hanafi.isZero() && person.key != "p.spouse") {
                heirs.push_back(person.key);
            }
        }
        if (heirs.empty()) {
            continue;
        }
        Json* heir = nodeWithId(tree, heirs[static_cast<std::size_t>(round) % heirs.size()]);
        ASSERT_NE(heir, nullptr);
        Json family = round % 2 == 0
                          ? Json::parse(R"({"spouse": {"id": "LS"}})")
                          : Json::parse(R"({"siblings": [{"alive": false, "sex": "female",
                                "children": [{"id": "LN", "alive": true, "sex": "male"},
                                {"id": "LD", "alive": true, "sex": "female"}]}]})");
        family["deathDate"] = "2025-01-01";
        (*heir)["laterDeath"] = family;
        SCOPED_TRACE(tree.dump());
        const Refusable<FamilyComparison> comparison = compareFamily(treeOf(tree.dump()), figures);
        ASSERT_TRUE(comparison) << comparison.refusal().message;
        Fraction total;
        Kurus amounts = 0;
        for (const ComparedPerson& person : comparison->persons) {
            EXPECT_NE(person.key, (*heir)["id"]);
            total += person.hanafi;
            amounts += person.hanafiAmount.value_or(0);
        }
        EXPECT_EQ(total.text(), "1");
        EXPECT_LE(amounts, figures.gross);
        EXPECT_GE(amounts, figures.gross - static_cast<Kurus>(comparison->persons.size()));
        ++divided;
    }
    EXPECT_GT(divided, 150);
}

} // namespace
} // namespace harzel::family
