// SPDX-License-Identifier: GPL-3.0-or-later
// A family with a person not yet known: the worked cases of the unborn
// child and of the missing person, entered as persons and unions, each
// person's part paid now, in every outcome and kept back, with the Civil
// Code's side beside it; the same family as a tree; and the families that
// are refused, with the message the user reads.
#include "harzel/HeldFamily.h"

#include "HeldFamilies.h"
#include "TreeJson.h"
#include "harzel/FamilyDocument.h"
#include "harzel/People.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace harzel::family {
namespace {

using Json = nlohmann::ordered_json;
using statute::test::treeValueOf;
using test::Figures;
using test::figuresOf;
using test::heldOf;

struct HeldFamilyCase {
    const char* name;
    const char* document;
    std::int64_t denominator;
    Figures figures;
    std::int64_t reserve;
    bool postponed;       // the Code waits for the birth
    const char* heldText; // the missing heir's share the Code holds, or ""
};

void PrintTo(const HeldFamilyCase& row, std::ostream* out) {
    *out << row.name;
}

// The wife, the father, the mother and a daughter of the deceased, the wife
// with child: the worked case of the unborn child, over 216.
constexpr const char* pregnantWidow = R"({"harzel": 2, "deceased": "P1",
  "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
              {"id": "P2", "name": "Ayşe", "sex": "female"},
              {"id": "P3", "name": "Zeynep", "sex": "female"},
              {"id": "P4", "unborn": true},
              {"id": "P5", "name": "Mehmet", "sex": "male"},
              {"id": "P6", "name": "Fatma", "sex": "female"}],
  "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
             {"partners": ["P5", "P6"], "children": ["P1"]}]})";

const HeldFamilyCase heldFamilyCases[] = {
    {"PregnantWidowFatherMotherDaughter",
     pregnantWidow,
     216,
     // now, a son born, a daughter born, stillborn
     {{"P2", {24, 27, 24, 27}},
      {"P3", {39, 39, 64, 108}},
      {"P5", {32, 36, 32, 45}},
      {"P6", {32, 36, 32, 36}},
      {"P4", {0, 78, 64, 0}}},
     89,
     true,
     ""},
    // A daughter and a missing son: the worked case of the missing person.
    {"DaughterAndMissingSon",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "female", "died": "2001"},
                    {"id": "P3", "name": "Zeynep", "sex": "female"},
                    {"id": "P4", "name": "Ali", "sex": "male", "missing": true}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})",
     3,
     // now, him alive, him dead
     {{"P3", {1, 1, 3}}, {"P4", {0, 2, 0}}},
     2,
     false,
     "1/2"},
    // The missing son has a son of his own: with him dead, his son is the
    // agnate beside the daughter (a son's son takes the residue, Sirâciyye),
    // which a count of the classes alone would not see. Alive: daughter 1/3,
    // son 2/3; dead: daughter 1/2, son's son 1/2; over 6.
    {"MissingSonWithASonOfHisOwn",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "female", "died": "2001"},
                    {"id": "P3", "name": "Zeynep", "sex": "female"},
                    {"id": "P4", "name": "Ali", "sex": "male", "missing": true},
                    {"id": "P5", "sex": "female", "died": "2002"},
                    {"id": "P6", "name": "Can", "sex": "male"}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
                   {"partners": ["P4", "P5"], "children": ["P6"]}]})",
     6,
     {{"P3", {2, 2, 3}}, {"P6", {0, 0, 3}}, {"P4", {0, 4, 0}}},
     4,
     false,
     "1/2"},
    // The father's widow with child by him: an unborn paternal sibling
    // beside the mother and a full sister. A brother born: mother 1/6 (two
    // siblings), sister 1/2, he the residue 1/3. A sister born: mother 1/6,
    // sister 1/2, she 1/6 to complete two thirds, returned 1:3:1 (over 5).
    // Stillborn: mother 1/3, sister 1/2, returned 2:3. Over 30.
    {"UnbornPaternalSibling",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "male", "died": "2023-12-01"},
                    {"id": "P3", "name": "Fatma", "sex": "female"},
                    {"id": "P4", "name": "Elif", "sex": "female"},
                    {"id": "P5", "name": "Hatice", "sex": "female"},
                    {"id": "P6", "unborn": true}],
        "unions": [{"partners": ["P2", "P3"], "children": ["P1", "P4"]},
                   {"partners": ["P2", "P5"], "children": ["P6"]}]})",
     30,
     {{"P3", {5, 5, 6, 12}}, {"P4", {15, 15, 18, 18}}, {"P6", {0, 10, 6, 0}}},
     10,
     true,
     ""},
};

class HeldFamilyCases : public testing::TestWithParam<HeldFamilyCase> {};

TEST_P(HeldFamilyCases, PaysEachPersonNowAndKeepsTheRest) {
    const HeldFamilyCase& c = GetParam();
    const Refusable<HeldFamily> held = heldOf(c.document);
    ASSERT_TRUE(held) << held.refusal().message;
    EXPECT_EQ(held->hanafi.denominator, c.denominator);
    EXPECT_EQ(figuresOf(held->hanafi), c.figures);
    EXPECT_EQ(held->hanafi.reserve, c.reserve);
    EXPECT_EQ(held->statutory.postponed, c.postponed);
    EXPECT_EQ(held->statutory.held ? held->statutory.held->text() : std::string(), c.heldText);
    // Each outcome is the whole family divided by both laws.
    ASSERT_EQ(held->outcomes.size(), held->hanafi.outcomes.size());
    for (std::size_t o = 0; o < held->outcomes.size(); ++o) {
        EXPECT_EQ(held->outcomes[o].kind, held->hanafi.outcomes[o].kind);
        Fraction whole;
        for (const ComparedPerson& person : held->outcomes[o].comparison.persons) {
            whole += person.statutory;
        }
        EXPECT_EQ(whole.text(), "1") << o;
    }
    // The Hanafi rule's sentences, then the Code's articles.
    ASSERT_FALSE(held->notes.empty());
    EXPECT_NE(held->notes.back().find(c.postponed ? "TMK 643" : "TMK 588"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, HeldFamilyCases, testing::ValuesIn(heldFamilyCases),
                         [](const testing::TestParamInfo<HeldFamilyCase>& info) {
                             return std::string(info.param.name);
                         });

// The tree of the old format marks the child in the womb the same way.
TEST(HeldFamily, ATreeMarksTheUnbornChildAsAPersonDocumentDoes) {
    const Refusable<HeldFamily> fromTree = heldOf(R"({"sex": "male",
        "spouse": {"alive": true, "id": "P2"},
        "children": [{"alive": true, "id": "P3", "sex": "female"},
                     {"alive": true, "id": "P4", "unborn": true}],
        "father": {"alive": true, "id": "P5"}, "mother": {"alive": true, "id": "P6"}})");
    ASSERT_TRUE(fromTree) << fromTree.refusal().message;
    const Refusable<HeldFamily> fromPersons = heldOf(pregnantWidow);
    ASSERT_TRUE(fromPersons);
    EXPECT_EQ(figuresOf(fromTree->hanafi), figuresOf(fromPersons->hanafi));
    EXPECT_EQ(fromTree->hanafi.heir.place, UncertainPlace::child);
}

// A tree written back keeps the marks: the unborn child, a missing spouse
// and a missing parent.
TEST(HeldFamily, ATreeWrittenBackKeepsItsMarks) {
    const statute::FamilyTree tree = statute::test::treeOf(R"({"sex": "male",
        "spouse": {"alive": true, "id": "P2", "missing": true},
        "children": [{"alive": true, "id": "P4", "unborn": true}],
        "father": {"alive": true, "id": "P5", "missing": true}})");
    const std::string written = statute::familyTreeJson(tree);
    const statute::FamilyTree again = statute::test::treeOf(written);
    ASSERT_EQ(again.spouses.size(), 1u);
    EXPECT_TRUE(again.spouses[0].missing);
    ASSERT_EQ(again.children.size(), 1u);
    EXPECT_TRUE(again.children[0].unborn);
    ASSERT_TRUE(again.father);
    EXPECT_TRUE(again.father->missing);
    EXPECT_EQ(statute::familyTreeJson(again), written);
}

// The window and the command line compare a family by compareFamily: with a
// person not yet known it says the family is held instead of counting him
// alive.
TEST(HeldFamily, IsNeverComparedAsIfTheHeirWereKnown) {
    const statute::Refusable<statute::FamilyTree> tree =
        statute::readFamilyInput(treeValueOf(Json::parse(pregnantWidow)));
    ASSERT_TRUE(tree);
    const Refusable<FamilyComparison> compared = compareFamily(*tree, std::nullopt);
    ASSERT_TRUE(compared.refused());
    EXPECT_EQ(compared.refusal().message,
              "P4 ana rahmindeki çocuk olarak işaretli: bu aile her ihtimal için ayrı taksim "
              "edilip bekletilir, tek bir taksimle karşılaştırılmaz");
}

struct RefusedCase {
    const char* name;
    const char* document;
    const char* message;
};

void PrintTo(const RefusedCase& row, std::ostream* out) {
    *out << row.name;
}

const RefusedCase refusedCases[] = {
    {"TwoHeirsNotYetKnown",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "female", "died": "2001"},
                    {"id": "P3", "name": "Zeynep", "sex": "female", "missing": true},
                    {"id": "P4", "name": "Ali", "sex": "male", "missing": true}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})",
     "Bir ailede henüz bilinmeyen (ana rahmindeki, mefkûd ya da hünsâ) yalnız bir mirasçı "
     "hesaplanabilir; işaretli olanlar: Zeynep (P3), Ali (P4)"},
    {"UnbornChildOfADaughter",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "female", "died": "2001"},
                    {"id": "P3", "name": "Zeynep", "sex": "female"},
                    {"id": "P4", "sex": "male"}, {"id": "P5", "name": "Torun", "unborn": true}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3"]},
                   {"partners": ["P3", "P4"], "children": ["P5"]}]})",
     "Torun (P5): ana rahmindeki çocuk ölenin çocuğu, oğlunun (oğlunun oğlunun) çocuğu ya da "
     "kardeşi olabilir"},
    {"TheDeceasedHimselfMissing",
     R"({"harzel": 2, "deceased": "P4",
        "persons": [{"id": "P3", "name": "Zeynep", "sex": "female"},
                    {"id": "P4", "name": "Ali", "sex": "male", "missing": true}],
        "unions": [{"partners": ["P4"], "children": ["P3"]}]})",
     "Ali (P4) mefkûddur: kendi malı, ölümüne hükmedilmedikçe taksim edilmez "
     "(Sirâciyye, mefkûd bâbı; TMK 32-35: gaiplik kararına kadar)"},
    {"UnbornWithADateOfDeath",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "unborn": true, "died": "2024-04-01"}],
        "unions": [{"partners": ["P1"], "children": ["P2"]}]})",
     "Geçersiz giriş: persons[1].unborn: ana rahmindeki çocuğun doğum ve ölüm tarihi olmaz, "
     "mefkûd da sayılmaz"},
    {"MissingInATreeCountedDead",
     R"({"children": [{"alive": false, "id": "P2", "missing": true}]})",
     "Geçersiz giriş: children[0].missing yalnız \"alive\": true olan kişiye girilir"},
};

class HeldFamilyRefusals : public testing::TestWithParam<RefusedCase> {};

TEST_P(HeldFamilyRefusals, SaysWhy) {
    const Refusable<HeldFamily> held = heldOf(GetParam().document);
    ASSERT_TRUE(held.refused());
    EXPECT_EQ(held.refusal().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Refused, HeldFamilyRefusals, testing::ValuesIn(refusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace harzel::family
