// SPDX-License-Identifier: GPL-3.0-or-later
// A person named by his place beside the deceased, as the heirs name him.
#include "harzel/PlaceWords.h"

#include <gtest/gtest.h>

namespace harzel::statute {
namespace {

struct PlaceRow {
    const char* name;
    const char* path;
    Sex sex;
    const char* laterDeceased;
    const char* words;
};

void PrintTo(const PlaceRow& row, std::ostream* out) {
    *out << row.name;
}

const PlaceRow places[] = {
    {"Wife", "spouse", Sex::female, "", "karısı"},
    {"HusbandOfTwo", "spouses[1]", Sex::male, "", "kocası"},
    {"Son", "children[1]", Sex::male, "", "oğlu"},
    {"ChildOfNoSex", "children[0]", Sex::unknown, "", "çocuğu"},
    {"Grandchild", "children[3].children[0]", Sex::female, "", "torunu"},
    {"GreatGrandchild", "children[0].children[0].children[2]", Sex::male, "", "torununun çocuğu"},
    {"Mother", "mother", Sex::female, "", "annesi"},
    {"PaternalHalfSister", "father.children[0]", Sex::female, "", "baba bir kız kardeşi"},
    {"MaternalHalfSiblingsChild", "mother.children[0].children[1]", Sex::male, "",
     "ana bir kardeşinin çocuğu"},
    {"FullBrother", "siblings[2]", Sex::male, "", "erkek kardeşi"},
    {"Nephew", "siblings[0].children[0]", Sex::male, "", "yeğeni"},
    {"MothersMother", "grandparents.maternalGrandmother", Sex::female, "", "anneannesi"},
    {"PaternalAunt", "grandparents.paternalChildren[0]", Sex::female, "", "halası"},
    {"MaternalUncle", "grandparents.maternalChildren[1]", Sex::male, "", "dayısı"},
    {"Cousin", "grandparents.paternalChildren[0].children[0]", Sex::male, "", "kuzeni"},
    {"LaterDeceasedsWidow", "children[0].laterDeath.spouse", Sex::female, "Ali", "Ali'nin karısı"},
    {"LaterDeceasedsDaughter", "spouse.laterDeath.children[0]", Sex::female, "Zeynep",
     "Zeynep'in kızı"},
};

class PlaceWordsRows : public testing::TestWithParam<PlaceRow> {};

TEST_P(PlaceWordsRows, NameThePlaceNotThePath) {
    const PlaceRow& row = GetParam();
    EXPECT_EQ(placeWords(row.path, row.sex, row.laterDeceased), row.words);
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceWordsRows, testing::ValuesIn(places),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceWords, ANameComesFirstAndTheGenitiveFollowsVowelHarmony) {
    EXPECT_EQ(placedName("Ali", "children[1]", Sex::male), "Ali, oğlu");
    EXPECT_EQ(placedName("", "mother", Sex::female), "Annesi");
    EXPECT_EQ(placedName("", "children[0]", Sex::unknown), "Çocuğu");
    for (const auto& [name, expected] :
         {std::pair{"Ali", "Ali'nin"}, std::pair{"Ahmet", "Ahmet'in"}, std::pair{"Oğuz", "Oğuz'un"},
          std::pair{"Ayşe", "Ayşe'nin"}, std::pair{"Murat", "Murat'ın"},
          std::pair{"Gül", "Gül'ün"}}) {
        EXPECT_EQ(genitive(name), expected) << name;
    }
}

// A person of a family of persons by his name and id, of a tree as entered
// by his name and the place written; the place where an id is missing.
TEST(PlaceWords, APersonIsLabelledByWhatTheUserKnowsHimBy) {
    struct LabelRow {
        const char* name;
        bool derived;
        const char* personName;
        const char* id;
        const char* path;
        const char* label;
    };
    const LabelRow rows[] = {
        {"PersonsById", true, "Zehra", "P5", "children[1].laterDeath.spouse", "Zehra (P5)"},
        {"PersonsIdAlone", true, "", "P5", "children[1].laterDeath.spouse", "P5"},
        {"PersonsWithoutId", true, "Zehra", "", "children[1]", "Zehra (children[1])"},
        {"TreeByPlace", false, "Zehra", "P5", "children[1].laterDeath.spouse",
         "Zehra (children[1].laterDeath.spouse)"},
        {"TreePlaceAlone", false, "", "P5", "children[0]", "children[0]"},
    };
    for (const LabelRow& row : rows) {
        SCOPED_TRACE(row.name);
        FamilyTree tree;
        tree.derived = row.derived;
        Person person;
        person.name = row.personName;
        person.id = row.id;
        person.path = row.path;
        Spouse spouse;
        spouse.name = row.personName;
        spouse.id = row.id;
        spouse.path = row.path;
        EXPECT_EQ(personLabel(tree, person), row.label);
        EXPECT_EQ(personLabel(tree, spouse), row.label);
        EXPECT_EQ(personLabel(knownBy(tree), row.personName, row.id, row.path), row.label);
    }
}

} // namespace
} // namespace harzel::statute
