// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the law of an earlier date asks of a family, for the first
// deceased and each later deceased, and the answers written back into a tree
// and into a document of persons, after which the division no longer asks.
#include "harzel/LawQuestionList.h"

#include "TreeJson.h"
#include "harzel/FamilyComparison.h"
#include "harzel/People.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace harzel::family {
namespace {

using statute::test::treeOf;

std::string kindWord(LawQuestionKind kind) {
    switch (kind) {
    case LawQuestionKind::property:
        return "property";
    case LawQuestionKind::spouseChoice:
        return "spouseChoice";
    case LawQuestionKind::paternity:
        return "paternity";
    case LawQuestionKind::art442:
        break;
    }
    return "art442";
}

// Each question as "kind deceased/person (choices)".
std::string listed(const std::vector<LawQuestion>& questions) {
    std::string text;
    for (const LawQuestion& q : questions) {
        text += text.empty() ? "" : "; ";
        text += kindWord(q.kind) + " " + q.deceasedKey + "/" + q.personKey + " (";
        for (std::size_t i = 0; i < q.choices.size(); ++i) {
            text += (i == 0 ? "" : " ") + q.choices[i].key;
        }
        text += ")";
    }
    return text;
}

TEST(LawQuestionList, WhatEachDivisionNeeds) {
    struct Row {
        const char* name;
        const char* tree;
        const char* questions;
    };
    const Row rows[] = {
        {"today's law asks nothing",
         R"({"deathDate": "2020-01-01", "spouse": {"id": "W", "alive": true},
             "children": [{"id": "C", "alive": true}]})",
         ""},
        {"before 1926 the kind of the property",
         R"({"deathDate": "1920-03-12", "sex": "male",
             "children": [{"id": "C", "alive": true, "sex": "male"}]})",
         "property / (mulk miri mevkufe unknown)"},
        {"a kind given asks nothing",
         R"({"deathDate": "1920-03-12", "sex": "male", "property": "miri",
             "children": [{"id": "C", "alive": true, "sex": "male"}]})",
         ""},
        {"the 1926 text: a spouse beside descendants",
         R"({"deathDate": "1950-06-01", "sex": "male",
             "spouse": {"id": "W", "name": "Fatma", "alive": true},
             "children": [{"id": "C", "alive": true}]})",
         "spouseChoice /W (usufruct ownership)"},
        {"a spouse beside the parents chooses nothing",
         R"({"deathDate": "1950-06-01", "sex": "male",
             "spouse": {"id": "W", "alive": true}, "father": {"id": "F", "alive": true}})",
         ""},
        {"after Law 3678 the spouse has no choice",
         R"({"deathDate": "1990-11-23", "sex": "male",
             "spouse": {"id": "W", "alive": true}, "children": [{"id": "C", "alive": true}]})",
         ""},
        {"a child out of wedlock of a man",
         R"({"deathDate": "1970-01-01", "sex": "male",
             "children": [{"id": "C", "alive": true}, {"id": "E", "alive": true,
                           "outOfWedlock": true}]})",
         "paternity /E (recognition judgment natural)"},
        {"paternity and the spouse's choice together",
         R"({"deathDate": "1970-01-01", "sex": "male",
             "spouse": {"id": "W", "alive": true},
             "children": [{"id": "E", "alive": true, "outOfWedlock": true}]})",
         "paternity /E (recognition judgment natural); spouseChoice /W (usufruct ownership)"},
        {"nobody in the three parentelae under 743",
         R"({"deathDate": "1995-01-01", "sex": "male"})", "art442 / (no yes)"},
        {"art. 442 answered", R"({"deathDate": "1995-01-01", "sex": "male", "art442": false})", ""},
        {"nobody under the TMK asks no 442", R"({"deathDate": "2005-01-01", "sex": "male"})", ""},
        {"a later deceased under the 1926 text",
         R"({"deathDate": "2010-01-01", "sex": "male",
             "children": [{"id": "C", "alive": true, "sex": "male",
               "laterDeath": {"deathDate": "2011-01-01", "sex": "male",
                 "spouse": {"id": "S", "alive": true},
                 "children": [{"id": "G", "alive": true}]}}]})",
         ""},
        {"a first estate of 1920 and a later one of 1950",
         R"({"deathDate": "1920-01-01", "sex": "male",
             "children": [{"id": "C", "alive": true, "sex": "male",
               "laterDeath": {"deathDate": "1950-01-01", "sex": "male",
                 "spouse": {"id": "S", "alive": true},
                 "children": [{"id": "G", "alive": true}]}}]})",
         "property / (mulk miri mevkufe unknown); spouseChoice C/S (usufruct ownership)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(listed(lawQuestions(treeOf(row.tree))), row.questions);
    }
}

TEST(LawQuestionList, TheQuestionNamesThePersonAndItsChoicesInTurkish) {
    const std::vector<LawQuestion> questions =
        lawQuestions(treeOf(R"({"deathDate": "1950-06-01", "sex": "male",
                   "spouse": {"id": "W", "name": "Fatma", "alive": true},
                   "children": [{"id": "C", "alive": true}]})"),
                     "Ahmet");
    ASSERT_EQ(questions.size(), 1U);
    const LawQuestion& q = questions.front();
    EXPECT_EQ(q.deceasedName, "Ahmet");
    EXPECT_EQ(q.died, (statute::DeathDate{1950, 6, 1}));
    EXPECT_EQ(q.personName, "Fatma, eşi");
    EXPECT_EQ(q.text, "sağ kalan eşi Fatma mirasın 1/2'sinde intifa hakkını mı, "
                      "1/4'ünde mülkiyeti mi seçti? (Eski veraset ilamında yazar; 743 m. 444.)");
    EXPECT_EQ(q.choices.front().caption, "1/2 intifa");
}

// Answered, the family is divided where it was refused, and asks no more.
TEST(LawQuestionList, AnswersWrittenIntoTheTree) {
    statute::FamilyTree tree = treeOf(R"({"deathDate": "1970-01-01", "sex": "male",
                   "spouse": {"id": "W", "alive": true},
                   "children": [{"id": "C", "alive": true, "sex": "male"},
                                {"id": "E", "alive": true, "sex": "male",
                                 "outOfWedlock": true}],
                   "father": {"id": "F", "alive": false}})");
    ASSERT_TRUE(compareFamily(tree, std::nullopt).refused());
    const std::vector<LawAnswer> answers = {
        {LawQuestionKind::paternity, "", "E", "recognition"},
        {LawQuestionKind::spouseChoice, "", "W", "usufruct"},
        {LawQuestionKind::property, "nobody", "nobody", "mulk"}, // no such deceased
        {LawQuestionKind::spouseChoice, "", "W", "half of it"}}; // no such choice
    applyLawAnswers(tree, answers);
    EXPECT_EQ(tree.spouseChoice, statute::SpouseChoice::usufruct);
    EXPECT_EQ(tree.property, statute::PropertyKind::unstated);
    EXPECT_EQ(tree.children[1].paternity, statute::Paternity::recognition);
    EXPECT_TRUE(lawQuestions(tree).empty());
    const Refusable<FamilyComparison> compared = compareFamily(tree, std::nullopt);
    ASSERT_TRUE(compared) << compared.refusal().message;
    // The legitimate child two parts, the one recognised one; the widow the
    // usufruct of half, owning nothing.
    std::string shares;
    for (const statute::StatutoryHeir& heir : compared->statutory.heirs) {
        shares += heir.key + " " + heir.share.text() + " " + heir.usufruct.text() + " " +
                  heir.burden.text() + "; ";
    }
    EXPECT_EQ(shares, "W 0 1/2 0; C 2/3 0 1/3; E 1/3 0 1/6; ");
    // What the tree holds reads back as the same answers.
    statute::FamilyTree again = treeOf(R"({"deathDate": "1970-01-01", "sex": "male",
                   "spouse": {"id": "W", "alive": true},
                   "children": [{"id": "C", "alive": true},
                                {"id": "E", "alive": true, "outOfWedlock": true}]})");
    applyLawAnswers(again, lawAnswersOf(tree));
    EXPECT_EQ(again.spouseChoice, tree.spouseChoice);
    EXPECT_EQ(again.children[1].paternity, tree.children[1].paternity);
}

TEST(LawQuestionList, AnswersWrittenIntoADocumentOfPersons) {
    const std::string text = R"({"harzel": 2, "deceased": "A", "divided": "2000-01-01",
        "persons": [{"id": "A", "name": "Ahmet", "sex": "male", "died": "1920-03-12"},
                    {"id": "B", "name": "Ayşe", "sex": "female"},
                    {"id": "C", "name": "Can", "sex": "male"}],
        "unions": [{"partners": ["A", "B"], "children": [{"id": "C", "outOfWedlock": true}]}]})";
    const statute::TreeValue value =
        statute::test::treeValueOf(nlohmann::ordered_json::parse(text));
    statute::Refusable<statute::PeopleDocument> document = statute::readPeopleDocument(value);
    ASSERT_TRUE(document) << document.refusal().message;
    const std::vector<LawAnswer> answers = {
        {LawQuestionKind::property, "", "A", "mevkufe"},
        {LawQuestionKind::art442, "A", "A", "yes"},
        {LawQuestionKind::paternity, "A", "C", "judgment"},
        {LawQuestionKind::spouseChoice, "Z", "B", "ownership"}}; // no such person
    applyLawAnswers(document.value(), answers);
    const statute::PersonRecord& a = document->people.persons[0];
    EXPECT_EQ(a.property, statute::PropertyKind::mevkufe);
    EXPECT_EQ(a.art442, true);
    EXPECT_EQ(a.spouseChoice, statute::SpouseChoice::unstated);
    EXPECT_EQ(document->people.unions[0].children[0].paternity, statute::Paternity::judgment);
    // Written and read again, the answers stay.
    const statute::Refusable<statute::PeopleDocument> read =
        statute::readPeopleDocument(statute::test::treeValueOf(
            nlohmann::ordered_json::parse(statute::peopleDocumentJson(*document))));
    ASSERT_TRUE(read) << read.refusal().message;
    EXPECT_EQ(*read, *document);
}

} // namespace
} // namespace harzel::family
