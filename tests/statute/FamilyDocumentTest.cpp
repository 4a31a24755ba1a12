// SPDX-License-Identifier: GPL-3.0-or-later
// A family saved and opened again is the same family; a file that is not one
// of ours, or one of a newer program, is refused with its reason.
#include "harzel/FamilyDocument.h"

#include "TreeJson.h"

#include <gtest/gtest.h>

namespace harzel::statute {
namespace {

using test::treeOf;
using test::treeValueOf;

void expectSameTree(const FamilyTree& a, const FamilyTree& b);

void expectSamePerson(const Person& a, const Person& b) {
    SCOPED_TRACE(a.path);
    EXPECT_EQ(a.alive, b.alive);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.adopted, b.adopted);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.order, b.order);
    ASSERT_EQ(a.children.size(), b.children.size());
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        expectSamePerson(a.children[i], b.children[i]);
    }
    ASSERT_EQ(a.laterDeath.size(), b.laterDeath.size());
    for (std::size_t i = 0; i < a.laterDeath.size(); ++i) {
        expectSameTree(a.laterDeath[i], b.laterDeath[i]);
    }
}

void expectSameAncestor(const std::optional<Person>& a, const std::optional<Person>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (a) {
        expectSamePerson(*a, *b);
    }
}

void expectSamePersons(const std::vector<Person>& a, const std::vector<Person>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        expectSamePerson(a[i], b[i]);
    }
}

void expectSameTree(const FamilyTree& a, const FamilyTree& b) {
    EXPECT_EQ(a.deathDate, b.deathDate);
    EXPECT_EQ(a.sex, b.sex);
    ASSERT_EQ(a.spouses.size(), b.spouses.size());
    for (std::size_t i = 0; i < a.spouses.size(); ++i) {
        const Spouse& x = a.spouses[i];
        const Spouse& y = b.spouses[i];
        SCOPED_TRACE(x.path);
        EXPECT_EQ(x.alive, y.alive);
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.sex, y.sex);
        EXPECT_EQ(x.status, y.status);
        EXPECT_EQ(x.path, y.path);
        EXPECT_EQ(x.order, y.order);
        ASSERT_EQ(x.laterDeath.size(), y.laterDeath.size());
        for (std::size_t k = 0; k < x.laterDeath.size(); ++k) {
            expectSameTree(x.laterDeath[k], y.laterDeath[k]);
        }
    }
    expectSamePersons(a.children, b.children);
    expectSameAncestor(a.father, b.father);
    expectSameAncestor(a.mother, b.mother);
    expectSamePersons(a.siblings, b.siblings);
    const Grandparents& g = a.grandparents;
    const Grandparents& h = b.grandparents;
    expectSameAncestor(g.paternalGrandfather, h.paternalGrandfather);
    expectSameAncestor(g.paternalGrandmother, h.paternalGrandmother);
    expectSamePersons(g.paternalChildren, h.paternalChildren);
    expectSameAncestor(g.maternalGrandfather, h.maternalGrandfather);
    expectSameAncestor(g.maternalGrandmother, h.maternalGrandmother);
    expectSamePersons(g.maternalChildren, h.maternalChildren);
}

Refusable<FamilyDocument> documentOf(std::string_view json) {
    return readFamilyDocument(treeValueOf(nlohmann::ordered_json::parse(json)));
}

struct RoundTrip {
    const char* name;
    const char* tree;
};

const RoundTrip roundTrips[] = {
    {"Empty", R"({})"},
    {"SpouseAndDescendants",
     R"({"deathDate": "2024-03-01", "sex": "male",
         "spouse": [{"alive": false, "name": "Fatma"}, {"alive": true, "id": "z", "name": "Zehra \"Zeyno\"", "sex": "female"}],
         "children": [{"alive": true, "name": "Ali", "sex": "male", "status": "unworthy"},
                      {"alive": false, "name": "Veli", "children": [{"alive": true, "adopted": true, "name": "Can\\Cem"}]},
                      {"alive": true, "id": "a1", "name": "Ayşe", "sex": "female", "status": "disinherited"}]})"},
    {"ParentsSiblingsGrandparents",
     R"({"sex": "female",
         "father": {"alive": false, "name": "Baba", "children": [{"alive": true, "name": "Üvey"}]},
         "mother": {"alive": true, "sex": "female"},
         "siblings": [{"alive": false, "children": [{"alive": true, "name": "Yeğen"}]}],
         "grandparents": {"paternalGrandfather": {"alive": false, "children": [{"alive": true}]},
                          "paternalChildren": [{"alive": true, "name": "Amca"}],
                          "maternalGrandmother": {"alive": true, "name": "Nine"},
                          "maternalChildren": [{"alive": false, "children": [{"alive": true}]}]}})"},
    {"LaterDeaths",
     R"({"deathDate": "2023-01-02", "sex": "male",
         "spouse": {"alive": true, "id": "w", "name": "Elif", "sex": "female",
                    "laterDeath": {"deathDate": "2023-06-01", "sex": "female",
                                   "mother": {"alive": true, "name": "Elifin annesi"}}},
         "children": [{"alive": true, "id": "ali", "name": "Ali", "sex": "male",
                       "laterDeath": {"deathDate": "2024-05-09", "sex": "male",
                                      "spouse": {"alive": true, "name": "Gelin"},
                                      "children": [{"alive": true, "name": "Torun",
                                          "laterDeath": {"deathDate": "2025-01-01"}}],
                                      "mother": {"alive": true, "id": "w"}}}]})"},
    {"TheQuestionsOfAnEarlierLaw",
     R"({"deathDate": "1920-01-01", "sex": "male", "property": "unknown",
         "spouseChoice": "usufruct", "art442": false, "spouse": true,
         "children": [{"alive": true, "name": "Can", "outOfWedlock": true,
                       "paternity": "recognition"}]})"},
};

class FamilyDocumentRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(FamilyDocumentRoundTrip, ReadsBackTheSameFamilyAndAmounts) {
    FamilyDocument saved;
    saved.tree = treeOf(GetParam().tree);
    saved.deceasedName = "Ahmet Efendi";
    saved.estate = "1250000.50";
    saved.debts = "1000";
    saved.heirsConsent = true;
    const std::string text = familyDocumentJson(saved);
    const Refusable<FamilyDocument> opened = documentOf(text);
    ASSERT_TRUE(opened) << opened.refusal().message << "\n" << text;
    expectSameTree(saved.tree, opened->tree);
    EXPECT_EQ(opened->deceasedName, saved.deceasedName);
    EXPECT_EQ(opened->estate, saved.estate);
    EXPECT_EQ(opened->funeral, std::nullopt);
    EXPECT_EQ(opened->debts, saved.debts);
    EXPECT_EQ(opened->bequest, std::nullopt);
    EXPECT_TRUE(opened->heirsConsent);
    // Written again, the text is the same: nothing was lost or added.
    EXPECT_EQ(familyDocumentJson(opened.value()), text);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyDocumentRoundTrip, testing::ValuesIn(roundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                             return std::string(info.param.name);
                         });

// The whole text, so that a key that the reader would not take shows here.
// The answers the law of an earlier date needs are kept with the family.
TEST(FamilyDocumentJson, KeepsTheQuestionsOfAnEarlierLaw) {
    FamilyDocument saved;
    saved.tree = treeOf(R"({"deathDate": "1920-01-01", "sex": "male", "property": "mevkufe",
        "spouseChoice": "ownership", "art442": true,
        "children": [{"alive": true, "outOfWedlock": true, "paternity": "natural"}]})");
    const Refusable<FamilyDocument> opened = documentOf(familyDocumentJson(saved));
    ASSERT_TRUE(opened) << opened.refusal().message;
    const FamilyTree& tree = opened->tree;
    EXPECT_EQ(tree.property, PropertyKind::mevkufe);
    EXPECT_EQ(tree.spouseChoice, SpouseChoice::ownership);
    EXPECT_EQ(tree.art442, std::optional<bool>(true));
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_TRUE(tree.children[0].outOfWedlock);
    EXPECT_EQ(tree.children[0].paternity, Paternity::natural);
}

TEST(FamilyDocumentJson, WritesALaterDeathAsTheHeirsOwnFamily) {
    FamilyDocument document;
    Person son;
    son.alive = true;
    son.name = "Ali";
    son.sex = Sex::male;
    FamilyTree his;
    his.deathDate = DeathDate{2024, 5, 9};
    his.sex = Sex::male;
    Spouse widow;
    widow.name = "Elif";
    his.spouses.push_back(widow);
    son.laterDeath.push_back(his);
    document.tree.deathDate = DeathDate{2023, 1, 2};
    document.tree.children.push_back(son);
    document.funeral = "12.5";
    EXPECT_EQ(familyDocumentJson(document), R"({
  "harzel": 1,
  "family": {
    "deathDate": "2023-01-02",
    "children": [
      {
        "alive": true,
        "name": "Ali",
        "sex": "male",
        "laterDeath": {
          "deathDate": "2024-05-09",
          "sex": "male",
          "spouse": {
            "alive": true,
            "name": "Elif"
          }
        }
      }
    ]
  },
  "funeral": "12.5"
}
)");
}

struct DocumentRefusal {
    const char* name;
    const char* text;
    const char* message;
};

const DocumentRefusal refusals[] = {
    {"NotAnObject", R"([1])", "Geçersiz giriş: dosya bir JSON nesnesi olmalıdır"},
    {"NoVersion", R"({"family": {}})",
     "Geçersiz giriş: harzel, dosyanın biçim numarası, pozitif bir tam sayı olmalıdır"},
    {"VersionNotWhole", R"({"harzel": 1.5, "family": {}})",
     "Geçersiz giriş: harzel, dosyanın biçim numarası, pozitif bir tam sayı olmalıdır"},
    {"VersionAsText", R"({"harzel": "1", "family": {}})",
     "Geçersiz giriş: harzel, dosyanın biçim numarası, pozitif bir tam sayı olmalıdır"},
    // Newer before unknown: the newer program may have added the field.
    {"Newer", R"({"will": {}, "harzel": 3, "family": {}})",
     "Bu dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim 3); bu sürüm en çok 2. "
     "biçimi açabilir"},
    {"MuchNewer", R"({"harzel": 12345678901234})",
     "Bu dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim "
     "12345678901234); bu sürüm en çok 2. biçimi açabilir"},
    {"UnknownField", R"({"harzel": 1, "family": {}, "will": "x"})", "'will' tanınmayan bir alan"},
    {"NoFamily", R"({"harzel": 1})", "Geçersiz giriş: family, aile ağacı, eksik"},
    {"AmountNotText", R"({"harzel": 1, "family": {}, "debts": true})",
     "Geçersiz giriş: debts bir metin ya da sayı olmalıdır"},
    {"ConsentNotBoolean", R"({"harzel": 1, "family": {}, "heirsConsent": "evet"})",
     "Geçersiz giriş: heirsConsent true ya da false olmalıdır"},
    {"NameNotText", R"({"harzel": 1, "family": {}, "deceased": 7})",
     "Geçersiz giriş: deceased bir metin olmalıdır"},
    {"TreeRefused", R"({"harzel": 1, "family": {"children": [{"name": "Ali"}]}})",
     "Ali (children[0]): Her kişinin ölüm anında sağ olup olmadığı girilmelidir"},
};

class FamilyDocumentRefusal : public testing::TestWithParam<DocumentRefusal> {};

TEST_P(FamilyDocumentRefusal, SaysWhyTheFileIsNotOpened) {
    const Refusable<FamilyDocument> opened = documentOf(GetParam().text);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.refusal().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, FamilyDocumentRefusal, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<DocumentRefusal>& info) {
                             return std::string(info.param.name);
                         });

// A key given twice, which a JSON library would fold into one.
TEST(FamilyDocumentRefusal, RefusesAKeyGivenTwice) {
    TreeValue value = treeValueOf(nlohmann::ordered_json::parse(R"({"harzel": 1, "family": {}})"));
    value.members.push_back({"family", {}});
    const Refusable<FamilyDocument> opened = readFamilyDocument(value);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.refusal().message, "Geçersiz giriş: family iki kez girilmiş");
}

} // namespace
} // namespace harzel::statute
