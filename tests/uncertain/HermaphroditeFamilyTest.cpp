// SPDX-License-Identifier: GPL-3.0-or-later
// A person of a family whose sex cannot be told: the worked cases of the
// hermaphrodite, entered as persons and unions, divided in both his states,
// everyone paid by the worse one (or half of each by the two companions),
// nothing kept back; the Code's single division beside it; the same family
// as a tree; the keys written back; and what is refused, with the message.
#include "HeldFamilies.h"
#include "TreeJson.h"
#include "harzel/FamilyDocument.h"
#include "harzel/HeldFamily.h"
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

// A son and a hermaphrodite child of the deceased (worked case 1).
constexpr const char* sonAndHermaphrodite = R"({"harzel": 2, "deceased": "P1",
  "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
              {"id": "P2", "sex": "female", "died": "2001"},
              {"id": "P3", "name": "Ali", "sex": "male"},
              {"id": "P4", "name": "Deniz", "hermaphrodite": true}],
  "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})";

struct HermaphroditeCase {
    const char* name;
    const char* document;
    std::int64_t denominator;
    Figures figures;
    std::optional<std::size_t> paidBy; // 0: as a male, 1: as a female
    UncertainPlace place;
};

void PrintTo(const HermaphroditeCase& row, std::ostream* out) {
    *out << row.name;
}

// The worked cases of the law's text; the two companions' halves derived
// from case 1 (the text gives none): (1/2 + 1/3) / 2 = 5/12.
const HermaphroditeCase hermaphroditeCases[] = {
    {"SonAndHermaphroditeChild",
     sonAndHermaphrodite,
     6,
     {{"P3", {4, 3, 4}}, {"P4", {2, 3, 2}}},
     1,
     UncertainPlace::child},
    {"SonAndHermaphroditeChildByTheCompanions",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P3", "name": "Ali", "sex": "male"},
                    {"id": "P4", "hermaphrodite": true, "hermaphroditeView": "companions",
                     "sex": "unknown"}],
        "unions": [{"partners": ["P1"], "children": ["P3", "P4"]}]})",
     12,
     {{"P3", {7, 6, 8}}, {"P4", {5, 6, 4}}},
     std::nullopt,
     UncertainPlace::child},
    // As a male the residue 1/6; as a female 3/8 with 'awl to 8: 1/6.
    {"HusbandMotherHermaphroditeFullSibling",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "female", "died": "2024-03-10"},
                    {"id": "P2", "sex": "male"},
                    {"id": "P3", "sex": "male", "died": "2001"},
                    {"id": "P4", "sex": "female"},
                    {"id": "P5", "hermaphrodite": true}],
        "unions": [{"partners": ["P1", "P2"]},
                   {"partners": ["P3", "P4"], "children": ["P1", "P5"]}]})",
     24,
     {{"P2", {12, 12, 9}}, {"P4", {8, 8, 6}}, {"P5", {4, 4, 9}}},
     0,
     UncertainPlace::fullSibling},
    // As a male nothing is left for him: he takes nothing.
    {"HusbandMotherUterineSiblingsHermaphroditeFullSibling",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "female", "died": "2024-03-10"},
                    {"id": "P2", "sex": "male"},
                    {"id": "P3", "sex": "male", "died": "2001"},
                    {"id": "P4", "sex": "female"},
                    {"id": "P5", "hermaphrodite": true},
                    {"id": "P6", "sex": "male", "died": "1990"},
                    {"id": "P7", "sex": "male"}, {"id": "P8", "sex": "female"}],
        "unions": [{"partners": ["P1", "P2"]},
                   {"partners": ["P3", "P4"], "children": ["P1", "P5"]},
                   {"partners": ["P6", "P4"], "children": ["P7", "P8"]}]})",
     18,
     {{"P2", {9, 9, 6}},
      {"P4", {3, 3, 2}},
      {"P7", {3, 3, 2}},
      {"P8", {3, 3, 2}},
      {"P5", {0, 0, 6}}},
     0,
     UncertainPlace::fullSibling},
    // As a female, a brother's daughter, one of the distant kindred: the
    // paternal uncle takes everything.
    {"PaternalUncleAndHermaphroditeChildOfABrother",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P5", "sex": "male", "died": "2000"},
                    {"id": "P6", "sex": "female", "died": "2000"},
                    {"id": "P7", "sex": "male", "died": "2000"},
                    {"id": "P8", "sex": "female", "died": "2000"},
                    {"id": "P2", "sex": "male", "died": "2010"},
                    {"id": "P3", "name": "Hasan", "sex": "male"},
                    {"id": "P4", "name": "Deniz", "hermaphrodite": true}],
        "unions": [{"partners": ["P5", "P6"], "children": ["P1", "P2"]},
                   {"partners": ["P7", "P8"], "children": ["P5", "P3"]},
                   {"partners": ["P2"], "children": ["P4"]}]})",
     1,
     {{"P3", {1, 0, 1}}, {"P4", {0, 1, 0}}},
     1,
     UncertainPlace::fullBrothersChild},
};

class HermaphroditeCases : public testing::TestWithParam<HermaphroditeCase> {};

TEST_P(HermaphroditeCases, PaysEveryoneByTheWorseStateAndKeepsNothing) {
    const HermaphroditeCase& c = GetParam();
    const Refusable<HeldFamily> held = heldOf(c.document);
    ASSERT_TRUE(held) << held.refusal().message;
    EXPECT_EQ(held->hanafi.heir.kind, UncertainKind::hermaphrodite);
    EXPECT_EQ(held->hanafi.heir.place, c.place);
    EXPECT_EQ(held->hanafi.denominator, c.denominator);
    EXPECT_EQ(figuresOf(held->hanafi), c.figures);
    EXPECT_EQ(held->hanafi.paidBy, c.paidBy);
    EXPECT_EQ(held->hanafi.reserve, 0);
    ASSERT_EQ(held->outcomes.size(), 2u);
    EXPECT_EQ(held->outcomes[0].kind, OutcomeKind::asMale);
    EXPECT_EQ(held->outcomes[1].kind, OutcomeKind::asFemale);
    // The Code divides once: both states give every person the same.
    EXPECT_TRUE(held->statutory.divided);
    EXPECT_FALSE(held->statutory.postponed);
    EXPECT_FALSE(held->statutory.held);
    const auto legalShares = [&](std::size_t o) {
        std::vector<std::string> shares;
        for (const ComparedPerson& person : held->outcomes[o].comparison.persons) {
            if (!person.statutory.isZero()) {
                shares.push_back(person.key + " " + person.statutory.text());
            }
        }
        return shares;
    };
    EXPECT_EQ(legalShares(0), legalShares(1));
    EXPECT_NE(held->notes.back().find("TMK 495/2"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, HermaphroditeCases, testing::ValuesIn(hermaphroditeCases),
                         [](const testing::TestParamInfo<HermaphroditeCase>& info) {
                             return std::string(info.param.name);
                         });

// A tree marks the hermaphrodite as a document of persons does, and both
// write the mark back as they read it.
TEST(HermaphroditeFamily, ATreeAndADocumentKeepTheMark) {
    const statute::FamilyTree tree = statute::test::treeOf(R"({"sex": "male",
        "children": [{"alive": true, "id": "P3", "name": "Ali", "sex": "male"},
                     {"alive": true, "id": "P4", "name": "Deniz", "hermaphrodite": true,
                      "hermaphroditeView": "companions"}]})");
    const Refusable<HeldFamily> fromTree = divideHeldFamily(tree, std::nullopt);
    ASSERT_TRUE(fromTree) << fromTree.refusal().message;
    EXPECT_EQ(figuresOf(fromTree->hanafi), (Figures{{"P3", {7, 6, 8}}, {"P4", {5, 6, 4}}}));
    const std::string written = statute::familyTreeJson(tree);
    const Json child = Json::parse(written)["children"][1];
    EXPECT_EQ(child["hermaphrodite"], true);
    EXPECT_EQ(child["hermaphroditeView"], "companions");
    EXPECT_EQ(statute::familyTreeJson(statute::test::treeOf(written)), written);

    struct Written {
        const char* view; // "hermaphroditeView" as written back; "" for none
        statute::HermaphroditeMark mark;
    };
    for (const Written& w : {Written{"", statute::HermaphroditeMark::abuHanifa},
                             Written{"companions", statute::HermaphroditeMark::companions}}) {
        SCOPED_TRACE(w.view);
        Json entered = Json::parse(sonAndHermaphrodite);
        if (*w.view != '\0') {
            entered["persons"][3]["hermaphroditeView"] = w.view;
        }
        const statute::Refusable<statute::PeopleDocument> document =
            statute::readPeopleDocument(treeValueOf(entered));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->people.persons[3].hermaphrodite, w.mark);
        const std::string json = statute::peopleDocumentJson(*document);
        const Json person = Json::parse(json)["persons"][3];
        EXPECT_EQ(person["hermaphrodite"], true);
        EXPECT_EQ(person.contains("hermaphroditeView"), *w.view != '\0');
        const statute::Refusable<statute::PeopleDocument> again =
            statute::readPeopleDocument(treeValueOf(Json::parse(json)));
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *document);
    }
}

// Unmarked, a person who matters without a sex is still refused; marked,
// the comparison says the family is held.
TEST(HermaphroditeFamily, IsNeverComparedAsIfHisSexWereKnown) {
    const statute::Refusable<statute::FamilyTree> tree =
        statute::readFamilyInput(treeValueOf(Json::parse(sonAndHermaphrodite)));
    ASSERT_TRUE(tree);
    const Refusable<FamilyComparison> compared = compareFamily(*tree, std::nullopt);
    ASSERT_TRUE(compared.refused());
    EXPECT_EQ(compared.refusal().message,
              "Deniz (P4) hünsâ olarak işaretli: bu aile her ihtimal için ayrı taksim edilip "
              "bekletilir, tek bir taksimle karşılaştırılmaz");
    std::string unmarked = sonAndHermaphrodite;
    unmarked.replace(unmarked.find(R"(, "hermaphrodite": true)"),
                     std::string(R"(, "hermaphrodite": true)").size(), "");
    const statute::Refusable<statute::FamilyTree> plain =
        statute::readFamilyInput(treeValueOf(Json::parse(unmarked)));
    ASSERT_TRUE(plain);
    const Refusable<FamilyComparison> sexless = compareFamily(*plain, std::nullopt);
    ASSERT_TRUE(sexless.refused());
    EXPECT_EQ(sexless.refusal().tree.code(), "SEX_MISSING");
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
    {"WithASex",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "male", "hermaphrodite": true}],
        "unions": [{"partners": ["P1"], "children": ["P2"]}]})",
     "Geçersiz giriş: persons[1].hermaphrodite: cinsiyeti belirlenemeyen kişiye sex girilmez"},
    {"ViewWithoutTheMark",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "male", "hermaphroditeView": "companions"}],
        "unions": [{"partners": ["P1"], "children": ["P2"]}]})",
     "Geçersiz giriş: persons[1].hermaphroditeView yalnız \"hermaphrodite\": true olan kişiye "
     "girilir"},
    {"AViewNobodyHeld",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "hermaphrodite": true, "hermaphroditeView": "shafii"}],
        "unions": [{"partners": ["P1"], "children": ["P2"]}]})",
     "Geçersiz giriş: persons[1].hermaphroditeView \"abuHanifa\" ya da \"companions\" olmalıdır"},
    {"AlsoMissing",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "hermaphrodite": true, "missing": true}],
        "unions": [{"partners": ["P1"], "children": ["P2"]}]})",
     "Geçersiz giriş: persons[1].hermaphrodite: hünsâ, ana rahmindeki çocuk ya da mefkûd olarak "
     "da işaretlenemez"},
    {"ADaughtersChild",
     R"({"harzel": 2, "deceased": "P1",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P3", "name": "Zeynep", "sex": "female", "died": "2020"},
                    {"id": "P4", "sex": "male"}, {"id": "P5", "name": "Torun",
                     "hermaphrodite": true}],
        "unions": [{"partners": ["P1"], "children": ["P3"]},
                   {"partners": ["P3", "P4"], "children": ["P5"]}]})",
     "Torun (P5): hünsâ ölenin çocuğu, oğlunun (oğlunun oğlunun) çocuğu, kardeşi ya da erkek "
     "kardeşinin çocuğu olabilir"},
    {"DeadInATree",
     R"({"sex": "male", "children": [{"alive": false, "id": "P2", "hermaphrodite": true}]})",
     "Geçersiz giriş: children[0].hermaphrodite yalnız \"alive\": true olan, ana rahmindeki "
     "çocuk ya da mefkûd olarak işaretlenmemiş kişiye girilir"},
    {"WithASexInATree",
     R"({"sex": "male", "children": [{"alive": true, "id": "P2", "sex": "female",
                                      "hermaphrodite": true}]})",
     "Geçersiz giriş: children[0].hermaphrodite: cinsiyeti belirlenemeyen kişiye sex girilmez"},
};

class HermaphroditeRefusals : public testing::TestWithParam<RefusedCase> {};

TEST_P(HermaphroditeRefusals, SaysWhy) {
    const Refusable<HeldFamily> held = heldOf(GetParam().document);
    ASSERT_TRUE(held.refused());
    EXPECT_EQ(held.refusal().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Refused, HermaphroditeRefusals, testing::ValuesIn(refusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace harzel::family
