// SPDX-License-Identifier: GPL-3.0-or-later
// A family divided by another school than the Hanafi: the grandfather with
// siblings by Zayd's method, the family file's "school" read and written,
// and what the other schools do not divide in a family.
#include "TreeJson.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyDocument.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace harzel::family {
namespace {

using statute::test::treeOf;

std::string columns(const FamilyComparison& comparison) {
    std::string text;
    for (const ComparedPerson& person : comparison.persons) {
        text += text.empty() ? "" : "; ";
        text += person.key + " " + person.hanafi.text() + " " + person.statutory.text();
    }
    return text;
}

// The worked cases of Zayd's method: the grandfather shares with the
// siblings where the Hanafi school gives him all.
TEST(SchoolFamily, GrandfatherWithSiblings) {
    struct Row {
        const char* name;
        const char* tree;
        School school;
        const char* columns;
    };
    const char* oneBrother = R"({"deathDate": "2020-01-01", "sex": "male",
        "father": {"id": "F", "alive": false},
        "siblings": [{"id": "B", "alive": true, "sex": "male"}],
        "grandparents": {"paternalGrandfather": {"id": "G", "alive": true, "sex": "male"}}})";
    const char* twoBrothers = R"({"deathDate": "2020-01-01", "sex": "male",
        "father": {"id": "F", "alive": false},
        "siblings": [{"id": "B", "alive": true, "sex": "male"},
                     {"id": "C", "alive": true, "sex": "male"}],
        "grandparents": {"paternalGrandfather": {"id": "G", "alive": true, "sex": "male"}}})";
    const Row rows[] = {
        {"Hanafi: the grandfather excludes", oneBrother, School::hanafi, "B 0 1; G 1 0"},
        {"Shafi'i: one brother", oneBrother, School::shafii, "B 1/2 1; G 1/2 0"},
        {"Hanbali: one brother", oneBrother, School::hanbali, "B 1/2 1; G 1/2 0"},
        {"Maliki: two brothers, a third", twoBrothers, School::maliki,
         "B 1/3 1/2; C 1/3 1/2; G 1/3 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Refusable<FamilyComparison> comparison =
            compareFamily(treeOf(row.tree), std::nullopt, {row.school});
        ASSERT_TRUE(comparison) << comparison.refusal().message;
        EXPECT_EQ(columns(*comparison), row.columns);
        EXPECT_EQ(comparison->hanafi.school.school, row.school);
    }
}

// The default is the Hanafi school: the same comparison as before.
TEST(SchoolFamily, TheHanafiChoiceIsTheDefault) {
    const statute::FamilyTree tree = treeOf(R"({"deathDate": "2020-01-01", "sex": "male",
        "spouse": {"id": "W", "alive": true},
        "children": [{"id": "D", "alive": true, "sex": "female"}]})");
    const Refusable<FamilyComparison> byDefault = compareFamily(tree, std::nullopt);
    const Refusable<FamilyComparison> hanafi = compareFamily(tree, std::nullopt, {School::hanafi});
    ASSERT_TRUE(byDefault && hanafi);
    EXPECT_EQ(columns(*byDefault), columns(*hanafi));
    EXPECT_EQ(byDefault->notes, hanafi->notes);
}

TEST(SchoolFamily, WhatAnotherSchoolDoesNotDivideInAFamily) {
    // Later deaths compose Hanafi divisions only.
    const Refusable<FamilyComparison> later =
        compareFamily(treeOf(R"({"deathDate": "2020-01-01", "sex": "male",
            "children": [{"id": "C", "alive": true, "sex": "male",
              "laterDeath": {"deathDate": "2021-01-01", "sex": "male",
                "children": [{"id": "G", "alive": true, "sex": "male"}]}}]})"),
                      std::nullopt, {School::shafii});
    ASSERT_TRUE(later.refused());
    EXPECT_EQ(later.refusal().message,
              "Sonradan ölen mirasçısı olan aile yalnız Hanefî mezhebine göre bölünür: ardışık "
              "ölümlerin (münâsaha) tablosu her ölümü Hanefî bölümüyle kurar");
    // The classical view's treasury has no column in a family.
    const Refusable<FamilyComparison> treasury =
        compareFamily(treeOf(R"({"deathDate": "2020-01-01", "sex": "male",
            "children": [{"id": "D", "alive": true, "sex": "female"}]})"),
                      std::nullopt, {School::maliki, true});
    ASSERT_TRUE(treasury.refused());
    EXPECT_EQ(treasury.refusal().message,
              "Klasik görüşe göre mirasın bir kısmı Hazineye (beytülmâl) kalıyor; aile bölümü "
              "bunu göstermez, sonraki âlimlerin görüşünü (reddi) seçin");
}

// Mülk before 1926 passed by the Hanafi feraiz of its time: the Civil Code's
// column stays Hanafi beside the school's.
TEST(SchoolFamily, MulkBefore1926StaysHanafiFeraiz) {
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(R"({"deathDate": "1920-01-01", "sex": "male", "property": "mulk",
            "father": {"id": "F", "alive": false},
            "siblings": [{"id": "B", "alive": true, "sex": "male"}],
            "grandparents": {"paternalGrandfather": {"id": "G", "alive": true, "sex": "male"}}})"),
                      std::nullopt, {School::shafii});
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    EXPECT_EQ(columns(*comparison), "G 1/2 1; B 1/2 0");
    ASSERT_GE(comparison->hanafi.family.notes.size(), 2U);
    EXPECT_EQ(comparison->hanafi.family.notes[0], "Aile Şâfiî mezhebine göre bölündü.");
    EXPECT_EQ(comparison->hanafi.family.notes[1],
              "Ölüm 4.10.1926'dan önce: özel mülk (emlâk) o zamanın hukukuyla Hanefî feraizine "
              "göre geçer (Arazi Kanunnamesi m. 2); Medeni Kanun sütunu o bölümdür, mezhep "
              "sütunu ailenin mezhebine göredir.");
}

TEST(SchoolFamily, TheFileKeepsItsSchool) {
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"a tree", R"({"harzel": 1, "family": {"children": [{"id": "C", "alive": true}]},
                       "school": "shafii", "classical": true})"},
        {"persons", R"({"harzel": 2, "deceased": "A", "divided": "2025-01-01",
                        "persons": [{"id": "A", "sex": "male", "died": "2024-01-01"}],
                        "unions": [], "school": "maliki"})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const statute::Refusable<statute::FamilyDocument> read = statute::readFamilyDocument(
            statute::test::treeValueOf(nlohmann::ordered_json::parse(row.text)));
        ASSERT_TRUE(read) << read.refusal().message;
        const std::string written = read->people ? statute::peopleDocumentJson(*read->people)
                                                 : statute::familyDocumentJson(*read);
        const statute::Refusable<statute::FamilyDocument> again = statute::readFamilyDocument(
            statute::test::treeValueOf(nlohmann::ordered_json::parse(written)));
        ASSERT_TRUE(again) << again.refusal().message;
        EXPECT_EQ(again->school, read->school);
        EXPECT_FALSE(read->school.code.empty());
    }
    const statute::Refusable<statute::FamilyDocument> shafii = statute::readFamilyDocument(
        statute::test::treeValueOf(nlohmann::ordered_json::parse(rows[0].text)));
    EXPECT_EQ(schoolOf(shafii->school), (SchoolChoice{School::shafii, true}));
    const statute::Refusable<statute::FamilyDocument> wrong =
        statute::readFamilyDocument(statute::test::treeValueOf(
            nlohmann::ordered_json::parse(R"({"harzel": 1, "family": {}, "school": "jafari"})")));
    ASSERT_TRUE(wrong.refused());
    EXPECT_EQ(wrong.refusal().message, "Geçersiz giriş: school \"hanafi\", \"shafii\", "
                                       "\"maliki\" ya da \"hanbali\" olmalıdır");
}

} // namespace
} // namespace harzel::family
