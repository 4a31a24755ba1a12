// SPDX-License-Identifier: GPL-3.0-or-later
// A family entered once, as persons and unions: the example family by both
// laws (Ali dies after his father, before the division), the document read,
// written and read again, a tree of the old format still opening, and each
// family that cannot be refused with the persons' names.
#include "harzel/People.h"

#include "TreeJson.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyDocument.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace harzel::statute {
namespace {

using Json = nlohmann::ordered_json;
using test::treeValueOf;

Json exampleFamily() {
    return Json::parse(R"({"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
      "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                  {"id": "P2", "name": "Ayşe", "sex": "female"},
                  {"id": "P3", "name": "Mehmet", "sex": "male"},
                  {"id": "P4", "name": "Ali", "sex": "male", "died": "2024-09-01"},
                  {"id": "P5", "name": "Zehra", "sex": "female"},
                  {"id": "P6", "name": "Can", "sex": "male", "born": "~2010"}],
      "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
                 {"partners": ["P4", "P5"], "children": ["P6"], "married": "2008"}],
      "estate": "1250000", "funeral": "20000", "heirsConsent": false})");
}

std::map<std::string, std::pair<std::string, std::string>>
figuresOf(const family::FamilyComparison& comparison) {
    std::map<std::string, std::pair<std::string, std::string>> figures;
    for (const family::ComparedPerson& person : comparison.persons) {
        figures[person.name] = {person.hanafi.text(), person.statutory.text()};
    }
    return figures;
}

TEST(People, EveryDeathOfTheExampleIsDividedFromTheSamePersons) {
    const Refusable<FamilyTree> tree = readFamilyInput(treeValueOf(exampleFamily()));
    ASSERT_FALSE(tree.refused()) << tree.refusal().message;
    // Ali's own tree is derived at his death: his mother, his brother, his
    // wife and his son are the persons of the first tree, under their ids.
    ASSERT_EQ(tree->children.size(), 2u);
    ASSERT_EQ(tree->children[1].laterDeath.size(), 1u);
    const FamilyTree& ali = tree->children[1].laterDeath.front();
    EXPECT_EQ(ali.deathDate, (DeathDate{2024, 9, 1}));
    ASSERT_TRUE(ali.mother.has_value());
    EXPECT_EQ(ali.mother->id, "P2");
    EXPECT_TRUE(ali.mother->alive);
    ASSERT_TRUE(ali.father.has_value());
    EXPECT_FALSE(ali.father->alive);
    ASSERT_EQ(ali.siblings.size(), 1u);
    EXPECT_EQ(ali.siblings[0].id, "P3");

    const family::Refusable<family::FamilyComparison> comparison =
        family::compareFamily(*tree, std::nullopt);
    ASSERT_FALSE(comparison.refused()) << comparison.refusal().message;
    // Hanafi: Ayşe 1/8 + 1/6 of Ali's 7/16 = 19/96; Zehra 1/8 of it; Can
    // the rest; Mehmet nothing of Ali's beside a son. The Code: Ali's 3/8 to
    // Zehra (a quarter) and Can; Ayşe nothing of it beside his descendant.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"Ayşe", {"19/96", "1/4"}},
        {"Mehmet", {"7/16", "3/8"}},
        {"Zehra", {"7/128", "3/32"}},
        {"Can", {"119/384", "9/32"}}};
    EXPECT_EQ(figuresOf(*comparison), expected);
}

TEST(People, ADocumentReadsBackAsWritten) {
    const Refusable<PeopleDocument> document = readPeopleDocument(treeValueOf(exampleFamily()));
    ASSERT_FALSE(document.refused()) << document.refusal().message;
    const std::string written = peopleDocumentJson(*document);
    const Refusable<PeopleDocument> again = readPeopleDocument(treeValueOf(Json::parse(written)));
    ASSERT_FALSE(again.refused()) << again.refusal().message;
    EXPECT_EQ(*again, *document);
    EXPECT_EQ(peopleDocumentJson(*again), written);
    EXPECT_EQ(document->people.unions[1].married->text, "2008");
    EXPECT_TRUE(document->people.persons[5].born->approximate);
}

TEST(People, TheWindowsDocumentOpensAFamilyOfPersonsAsItsTree) {
    const Refusable<FamilyDocument> document = readFamilyDocument(treeValueOf(exampleFamily()));
    ASSERT_FALSE(document.refused()) << document.refusal().message;
    EXPECT_EQ(document->deceasedName, "Ahmet");
    EXPECT_EQ(document->estate, "1250000");
    EXPECT_EQ(document->funeral, "20000");
    ASSERT_TRUE(document->people.has_value());
    EXPECT_EQ(document->tree.spouses.at(0).id, "P2");
}

TEST(People, ATreeOfTheOldFormatStillOpens) {
    const Json tree = Json::parse(R"({"sex": "male", "spouse": true,
        "children": [{"alive": true, "sex": "male"}]})");
    const Refusable<FamilyTree> read = readFamilyInput(treeValueOf(tree));
    ASSERT_FALSE(read.refused()) << read.refusal().message;
    EXPECT_EQ(read->children.at(0).path, "children[0]");
    const Refusable<FamilyDocument> document =
        readFamilyDocument(treeValueOf(Json{{"harzel", 1}, {"family", tree}, {"estate", "1000"}}));
    ASSERT_FALSE(document.refused()) << document.refusal().message;
    EXPECT_FALSE(document->people.has_value());
}

TEST(People, AGreaterFormatIsRefusedAsNewer) {
    Json family = exampleFamily();
    family["harzel"] = 3;
    const Refusable<FamilyDocument> document = readFamilyDocument(treeValueOf(family));
    ASSERT_TRUE(document.refused());
    EXPECT_EQ(document.refusal().message,
              "Bu dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim 3); bu sürüm en "
              "çok 2. biçimi açabilir");
}

struct LaterDeathCase {
    const char* what;
    const char* persons; // beside Ahmet (A), Ayşe (W) and their sons Mehmet (M) and Ali (L)
    const char* unions;  // beside Ahmet's and Ayşe's union
    int diesLater;       // which of the four dies on 2024-09-01, or -1
    std::map<std::string, std::pair<std::string, std::string>> expected; // Hanafi, the Code
    std::vector<std::string> notes;                                      // among the notes
};

// Each person whose death falls between Ahmet's and the division is a later
// death by the dates alone; one who takes nothing of the estate by either
// law is left out with both laws' notes, not refused, and so is a later
// death within his.
TEST(People, ALaterDeathPassesOnlyWhatItTakes) {
    const LaterDeathCase cases[] = {
        {"a brother beside sons, his wife after him",
         // Bekir and his wife take nothing beside Ahmet's sons by either law.
         R"([{"id": "F", "name": "Fuat", "sex": "male", "died": true},
             {"id": "N", "name": "Nuriye", "sex": "female", "died": true},
             {"id": "B", "name": "Bekir", "sex": "male", "died": "2024-05-01"},
             {"id": "K", "name": "Kevser", "sex": "female", "died": "2024-07-01"}])",
         R"([{"partners": ["F", "N"], "children": ["A", "B"]},
             {"partners": ["B", "K"]}])",
         -1,
         {{"Ayşe", {"1/8", "1/4"}}, {"Mehmet", {"7/16", "3/8"}}, {"Ali", {"7/16", "3/8"}}},
         {"Bekir, erkek kardeşi Medeni Kanun'a göre terekeden pay almadığından ölümü bu "
          "paylaşımı değiştirmez.",
          "Bekir, erkek kardeşi ilk terekeden pay almıyor; ölümü münâsahaya girmez.",
          "Kevser, sonradan ölenin karısı ilk terekeden pay almıyor; ölümü münâsahaya "
          "girmez."}},
        {"a son with his own heirs",
         // Ali's 7/16 by Hanafi law: his mother 1/6, his wife 1/8, his
         // daughter 1/2, his brother the rest (5/24). By the Code his 3/8:
         // his wife a quarter, his daughter the rest, his mother and brother
         // nothing beside his descendant.
         R"([{"id": "Z", "name": "Zehra", "sex": "female"},
             {"id": "D", "name": "Derya", "sex": "female"}])",
         R"([{"partners": ["L", "Z"], "children": ["D"]}])",
         3,
         {{"Ayşe", {"19/96", "1/4"}},
          {"Mehmet", {"203/384", "3/8"}},
          {"Zehra", {"7/128", "3/32"}},
          {"Derya", {"7/32", "9/32"}}},
         {}},
        {"a wife",
         // Ayşe's 1/8 (the Code: 1/4) to her two sons alike.
         R"([])",
         R"([])",
         1,
         {{"Mehmet", {"1/2", "1/2"}}, {"Ali", {"1/2", "1/2"}}},
         {}},
    };
    for (const LaterDeathCase& c : cases) {
        SCOPED_TRACE(c.what);
        Json family = Json::parse(R"({"harzel": 2, "deceased": "A", "divided": "2025-01-01",
          "persons": [{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                      {"id": "W", "name": "Ayşe", "sex": "female"},
                      {"id": "M", "name": "Mehmet", "sex": "male"},
                      {"id": "L", "name": "Ali", "sex": "male"}],
          "unions": [{"partners": ["A", "W"], "children": ["M", "L"]}]})");
        for (const Json& person : Json::parse(c.persons)) {
            family["persons"].push_back(person);
        }
        for (const Json& un : Json::parse(c.unions)) {
            family["unions"].push_back(un);
        }
        if (c.diesLater >= 0) {
            family["persons"][c.diesLater]["died"] = "2024-09-01";
        }
        const Refusable<FamilyTree> tree = readFamilyInput(treeValueOf(family));
        ASSERT_FALSE(tree.refused()) << tree.refusal().message;
        const family::Refusable<family::FamilyComparison> comparison =
            family::compareFamily(*tree, std::nullopt);
        ASSERT_FALSE(comparison.refused()) << comparison.refusal().message;
        EXPECT_EQ(figuresOf(*comparison), c.expected);
        // Every person of the family once, the living with what each estate
        // gives them adding up to their totals by each law.
        std::map<std::string, int> seen;
        for (const family::PersonRow& row : comparison->rows) {
            SCOPED_TRACE(row.key);
            EXPECT_EQ(++seen[row.key], 1);
            Fraction hanafi;
            Fraction statutory;
            for (const family::EstatePart& part : row.estates) {
                hanafi += part.hanafi;
                statutory += part.statutory;
            }
            if (!row.diedBeforeDivision) {
                EXPECT_EQ(hanafi, row.hanafi);
                EXPECT_EQ(statutory, row.statutory);
            } else {
                EXPECT_TRUE(row.hanafi.isZero() && row.statutory.isZero());
            }
        }
        EXPECT_EQ(seen.count("A"), 0u);
        EXPECT_EQ(seen.count("W") + seen.count("M") + seen.count("L"), 3u);
        for (const std::string& note : c.notes) {
            EXPECT_NE(std::find(comparison->notes.begin(), comparison->notes.end(), note),
                      comparison->notes.end())
                << note;
        }
    }
}

// Three deaths, each divided from the same persons at its own date: Ahmet
// (2024-01-10) leaves his wife Ayşe, his son Mehmet and his daughter Fatma;
// Mehmet (2024-03-01) leaves his wife Zehra, his mother and his sister;
// Ayşe (2024-06-01) leaves Fatma alone.
//
// The Code (TMK 495, 496, 499, 580/2): Ahmet's estate: Ayşe 1/4, each child
// 3/8. Mehmet's 3/8: Zehra a half beside the second parentela (3/16); the
// other half to his parents, his father's quarter to his father's
// descendant Fatma (3/32), his mother's to Ayşe (3/32). Ayşe holds
// 1/4 + 3/32 = 11/32, all to Fatma. Fatma 3/8 + 3/32 + 11/32 = 13/16,
// Zehra 3/16.
//
// Hanafi law: Ahmet's estate over 24: Ayşe 3, Mehmet 14, Fatma 7. Mehmet's
// 14/24: wife 1/4, mother 1/3 (one sister), sister 1/2, raised ('awl) to
// 13: Zehra 3/13 of it (7/52), Ayşe 4/13 (7/39), Fatma 6/13 (7/26). Ayşe
// holds 1/8 + 7/39 = 95/312, all to her daughter (a half and the rest by
// radd). Fatma 7/24 + 7/26 + 95/312 = 45/52, Zehra 7/52.
TEST(People, AChainOfThreeDeathsPassesEachShareOnByBothLaws) {
    const Json family = Json::parse(R"({"harzel": 2, "deceased": "A", "divided": "2025-01-01",
      "persons": [{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-10"},
                  {"id": "W", "name": "Ayşe", "sex": "female", "died": "2024-06-01"},
                  {"id": "M", "name": "Mehmet", "sex": "male", "died": "2024-03-01"},
                  {"id": "F", "name": "Fatma", "sex": "female"},
                  {"id": "Z", "name": "Zehra", "sex": "female"}],
      "unions": [{"partners": ["A", "W"], "children": ["M", "F"]},
                 {"partners": ["M", "Z"]}]})");
    const Refusable<FamilyTree> tree = readFamilyInput(treeValueOf(family));
    ASSERT_FALSE(tree.refused()) << tree.refusal().message;
    const family::Refusable<family::FamilyComparison> comparison =
        family::compareFamily(*tree, std::nullopt);
    ASSERT_FALSE(comparison.refused()) << comparison.refusal().message;
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"Fatma", {"45/52", "13/16"}}, {"Zehra", {"7/52", "3/16"}}};
    EXPECT_EQ(figuresOf(*comparison), expected);
    ASSERT_EQ(comparison->laterDeaths.size(), 2u);
    EXPECT_EQ(comparison->laterDeaths[0].key, "M");
    EXPECT_EQ(comparison->laterDeaths[0].passed.text(), "3/8");
    EXPECT_EQ(comparison->laterDeaths[1].key, "W");
    EXPECT_EQ(comparison->laterDeaths[1].passed.text(), "11/32");

    // Each estate's parts on the person's one row: from, Hanafi, the Code.
    std::map<std::string, std::vector<std::string>> estates;
    for (const family::PersonRow& row : comparison->rows) {
        for (const family::EstatePart& part : row.estates) {
            estates[row.key].push_back(part.from + " " + part.hanafi.text() + " " +
                                       part.statutory.text());
        }
    }
    const std::map<std::string, std::vector<std::string>> expectedEstates = {
        {"W", {"A 1/8 1/4", "M 7/39 3/32"}},
        {"M", {"A 7/12 3/8"}},
        {"F", {"A 7/24 3/8", "M 7/26 3/32", "W 95/312 11/32"}},
        {"Z", {"M 7/52 3/16"}}};
    EXPECT_EQ(estates, expectedEstates);
}

// Fatma, who dies last, leaves her husband alone: her estate is divided
// apart from the composed table, and each row still shows what each estate
// gives him, adding up to his total.
TEST(People, AnEstateDividedApartIsOnEachHeirsRow) {
    const Json family = Json::parse(R"({"harzel": 2, "deceased": "A", "divided": "2025-06-01",
      "persons": [{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-10"},
                  {"id": "W", "name": "Ayşe", "sex": "female", "died": "2024-03-01"},
                  {"id": "F", "name": "Fatma", "sex": "female", "died": "2024-05-01"},
                  {"id": "H", "name": "Hasan", "sex": "male"}],
      "unions": [{"partners": ["A", "W"], "children": ["F"]}, {"partners": ["F", "H"]}]})");
    const Refusable<FamilyTree> tree = readFamilyInput(treeValueOf(family));
    ASSERT_FALSE(tree.refused()) << tree.refusal().message;
    const family::Refusable<family::FamilyComparison> comparison =
        family::compareFamily(*tree, std::nullopt);
    ASSERT_FALSE(comparison.refused()) << comparison.refusal().message;
    std::map<std::string, std::vector<std::string>> estates;
    for (const family::PersonRow& row : comparison->rows) {
        for (const family::EstatePart& part : row.estates) {
            estates[row.key].push_back(part.from + " " + part.hanafi.text() + " " +
                                       part.statutory.text());
        }
    }
    const std::map<std::string, std::vector<std::string>> expected = {
        {"W", {"A 1/8 1/4"}}, {"F", {"A 7/8 3/4", "W 1/8 1/4"}}, {"H", {"F 1 1"}}};
    EXPECT_EQ(estates, expected);
}

struct ImpossibleFamily {
    const char* what;
    const char* persons;
    const char* unions;
    const char* code;
    const char* message;
};

TEST(People, AFamilyThatCannotBeIsRefusedWithTheNames) {
    const ImpossibleFamily cases[] = {
        {"own ancestor",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"},
             {"id": "B", "name": "Bekir", "sex": "male"}])",
         R"([{"partners": ["A"], "children": ["B"]}, {"partners": ["B"], "children": ["A"]}])",
         "OWN_ANCESTOR", "Ahmet (A) kendi altsoyu olarak girilmiş"},
        {"child of his own union",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"},
             {"id": "B", "name": "Berna", "sex": "female"}])",
         R"([{"partners": ["A", "B"], "children": ["B"]}])", "OWN_CHILD",
         "Berna (B) kendi evliliğinin çocuğu olarak girilmiş"},
        {"married to his own daughter",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"},
             {"id": "W", "name": "Ayşe", "sex": "female", "died": "2000-01-01"},
             {"id": "D", "name": "Dilek", "sex": "female"}])",
         R"([{"partners": ["A", "W"], "children": ["D"]}, {"partners": ["A", "D"]}])",
         "MARRIED_TO_PARENT",
         "Ahmet (A), Dilek (D): ana ya da babası ile çocuğu arasında evlilik olamaz (Nisâ 4/23; "
         "TMK 129)"},
        {"two living husbands",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"},
             {"id": "W", "name": "Ayşe", "sex": "female"},
             {"id": "H1", "name": "Hasan", "sex": "male"},
             {"id": "H2", "name": "Hüseyin", "sex": "male"}])",
         R"([{"partners": ["H1", "W"], "children": ["A"]}, {"partners": ["W", "H2"]}])",
         "TWO_HUSBANDS",
         "Ayşe (W), Hasan (H1), Hüseyin (H2): Bir kadının sağ iki eşi olamaz; önceki evlilik "
         "sürerken yapılan evlilik batıldır (TMK 130, 145/1)"},
        {"one partner twice",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"}])",
         R"([{"partners": ["A", "A"]}])", "PARTNER_TWICE",
         "Ahmet (A) bir evlilikte iki kez eş olarak girilmiş"},
        {"one id, two names",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"},
             {"id": "A", "name": "Mehmet", "sex": "male"}])",
         "[]", "ID_TWICE", "Aynı kimlik iki ayrı kişiye verilmiş: A (Ahmet, Mehmet)"},
        {"a child of two natural unions",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"},
             {"id": "F", "name": "Fuat", "sex": "male", "died": true},
             {"id": "G", "name": "Gazi", "sex": "male", "died": true}])",
         R"([{"partners": ["F"], "children": ["A"]}, {"partners": ["G"], "children": ["A"]}])",
         "TWO_PARENTS", "Ahmet (A) iki ayrı ana-babanın öz çocuğu olarak girilmiş"},
        {"a person nobody entered",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"}])",
         R"([{"partners": ["A", "X"]}])", "UNKNOWN_PERSON", "X kişiler arasında yok"},
        {"a birth the death does not order",
         R"([{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"},
             {"id": "C", "name": "Cem", "sex": "male", "born": "2024"}])",
         R"([{"partners": ["A"], "children": ["C"]}])", "UNCERTAIN_DATE",
         "Cem (C): doğum tarihi, Ahmet (A) ölümünden (2024-01-01) önce mi sonra mı belli değil"},
    };
    for (const ImpossibleFamily& c : cases) {
        SCOPED_TRACE(c.what);
        Json family = {{"harzel", 2}, {"deceased", "A"}, {"divided", "2025-01-01"}};
        family["persons"] = Json::parse(c.persons);
        family["unions"] = Json::parse(c.unions);
        const Refusable<FamilyTree> tree = readFamilyInput(treeValueOf(family));
        ASSERT_TRUE(tree.refused());
        EXPECT_EQ(tree.refusal().code(), c.code);
        EXPECT_EQ(tree.refusal().message, c.message);
    }
}

TEST(People, WhoIsAliveFollowsFromTheDates) {
    // A son dead before his father, his daughter in his place; a daughter
    // born after the death; a wife divorced before it; the son's son dies
    // the same day as his grandfather and so does not outlive him.
    const Json family = Json::parse(R"({"harzel": 2, "deceased": "A", "divided": "2025-01-01",
      "persons": [{"id": "A", "sex": "male", "died": "2024-01-01"},
                  {"id": "X", "sex": "female"}, {"id": "W", "sex": "female"},
                  {"id": "S", "sex": "male", "died": "2020-05-05"},
                  {"id": "G", "sex": "female"}, {"id": "T", "sex": "male", "died": "2024-01-01"},
                  {"id": "L", "sex": "female", "born": "2024-06-01"}],
      "unions": [{"partners": ["A", "X"], "children": ["S"], "divorced": "2010-02-02"},
                 {"partners": ["A", "W"], "children": ["L"]},
                 {"partners": ["S"], "children": ["G", "T"]}]})");
    const Refusable<FamilyTree> tree = readFamilyInput(treeValueOf(family));
    ASSERT_FALSE(tree.refused()) << tree.refusal().message;
    ASSERT_EQ(tree->spouses.size(), 1u);
    EXPECT_EQ(tree->spouses[0].id, "W");
    ASSERT_EQ(tree->children.size(), 1u); // L was not born at his death
    const Person& son = tree->children[0];
    EXPECT_FALSE(son.alive);
    ASSERT_EQ(son.children.size(), 2u);
    EXPECT_TRUE(son.children[0].alive);
    EXPECT_FALSE(son.children[1].alive);
    EXPECT_TRUE(son.laterDeath.empty());
}

} // namespace
} // namespace harzel::statute
