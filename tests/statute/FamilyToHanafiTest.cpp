// SPDX-License-Identifier: GPL-3.0-or-later
// The counts the Hanafi division is given for a family tree, checked by hand:
// which of the 22 classes, which agnatic class and which path of the distant
// kindred each living person falls into.
#include "harzel/FamilyToHanafi.h"

#include "TreeJson.h"
#include "TreeMaker.h"
#include "harzel/Calculation.h"
#include "harzel/KinDivision.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace harzel::statute::test {
namespace {

struct CountCase {
    const char* name;
    const char* tree;
    const char* entries; // "sons=1 daughters=2", the classes with somebody
    const char* asabe;   // "3x2": class 3, two persons; "" for none
    const char* kin;     // "daughter.son=1 ...", in tree order
};

// Test names and failures show the row by its name.
void PrintTo(const CountCase& row, std::ostream* out) {
    *out << row.name;
}

std::string entriesText(const HanafiFamily& family) {
    std::string text;
    for (std::size_t i = 0; i < heirClasses.size(); ++i) {
        if (family.entries[i] != "0") {
            text += text.empty() ? "" : " ";
            text += std::string(heirClasses[i].countName) + "=" + family.entries[i];
        }
    }
    return text;
}

std::string kinText(const HanafiFamily& family) {
    std::string text;
    for (const KinEntry& entry : family.kin) {
        text += text.empty() ? "" : " ";
        text += entry.path + "=" + entry.count;
    }
    return text;
}

const CountCase cases[] = {
    {"ThreeWivesOneDeadAndAnUnworthyOne",
     R"({"sex": "male", "spouse": [true, {"alive": false}, {"id": "W"},
         {"alive": true, "status": "unworthy"}], "children": [{"alive": true, "sex": "male"}]})",
     "sons=1 wives=2", "", ""},
    {"PredeceasedSonsChildren",
     R"({"sex": "male", "spouse": true, "children": [{"alive": false, "sex": "male", "children": [
         {"alive": true, "sex": "male"}, {"alive": true, "sex": "female"}]},
         {"alive": true, "sex": "female", "children": [{"alive": true, "sex": "male"}]}]})",
     "daughters=1 sonsSons=1 sonsDaughters=1 wives=1", "", "daughter.son=1"},
    {"HalfSiblingsOnEachSide",
     R"({"sex": "female", "father": {"alive": false, "children": [{"alive": true, "sex": "male"},
         {"alive": true, "sex": "female"}]}, "mother": {"alive": true, "children": [
         {"alive": true, "sex": "female"}, {"alive": true, "sex": "male"}]},
         "siblings": [{"alive": true, "sex": "female"}]})",
     "fullSisters=1 paternalBrothers=1 paternalSisters=1 maternalSiblings=2 mother=1", "", ""},
    {"SistersSonAndBrothersSon",
     R"({"sex": "male", "siblings": [{"alive": false, "sex": "female", "children": [
         {"alive": true, "sex": "male"}]}, {"alive": false, "sex": "male", "children": [
         {"alive": true, "sex": "male"}, {"alive": true, "sex": "female"}]}]})",
     "", "1x1", "fullSister.son=1 fullBrother.daughter=1"},
    {"AdoptedChildCountsNowhere",
     R"({"sex": "female", "spouse": {"alive": true}, "children": [
         {"alive": true, "sex": "male", "adopted": true}]})",
     "husband=1", "", ""},
    {"UnclesCousinsAndAunts",
     R"({"sex": "male", "grandparents": {"paternalGrandfather": {"alive": false, "children": [
         {"alive": true, "sex": "male"}]}, "paternalGrandmother": {"alive": true},
         "paternalChildren": [{"alive": false, "sex": "male", "children": [
         {"alive": true, "sex": "male"}]}, {"alive": true, "sex": "female"}],
         "maternalGrandfather": {"alive": true}, "maternalChildren": [
         {"alive": true, "sex": "male"}]}})",
     "fathersMother=1", "4x1", "father.fullSister=1 mother.father=1 mother.fullBrother=1"},
    {"BrothersSonsSonStandsAsTheBrothersSon",
     R"({"sex": "male", "siblings": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"alive": true, "sex": "male"}]}]}]})",
     "", "1x1", ""},
};

class FamilyToHanafiTest : public testing::TestWithParam<CountCase> {};

std::string countOf(const FamilyTree& tree) {
    const Refusable<HanafiFamily> family = familyToHanafi(tree);
    return family ? entriesText(*family) : family.refusal().message;
}

TEST_P(FamilyToHanafiTest, CountsEachLivingPerson) {
    const CountCase& c = GetParam();
    const Refusable<HanafiFamily> family = familyToHanafi(treeOf(c.tree));
    ASSERT_TRUE(family) << family.refusal().message;
    EXPECT_EQ(entriesText(*family), c.entries);
    const std::string asabe = family->asabeClass == 0 ? std::string()
                                                      : std::to_string(family->asabeClass) + "x" +
                                                            std::to_string(family->asabeCount);
    EXPECT_EQ(asabe, c.asabe);
    EXPECT_EQ(kinText(*family), c.kin);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyToHanafiTest, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each wife is one person: two wives of a tree made by hand, not by the
// readers that key each by her place, would fall under one key and be
// counted as one; they are refused instead.
TEST(FamilyToHanafi, RefusesTwoWivesUnderOneKey) {
    FamilyTree tree = treeOf(R"({"sex": "male", "spouse": [true, {"name": "Fatma"}]})");
    ASSERT_EQ(countOf(tree), "wives=2");
    for (Spouse& wife : tree.spouses) {
        wife.oneOfWives = false;
    }
    const Refusable<HanafiFamily> family = familyToHanafi(tree);
    ASSERT_TRUE(family.refused());
    EXPECT_EQ(family.refusal().code(), "PARTNER_TWICE");
    EXPECT_EQ(family.refusal().message,
              "Fatma (spouse[1]) bir evlilikte iki kez eş olarak girilmiş");
}

TEST(FamilyToHanafi, NotesSayWhoIsLeftOutAndWhy) {
    const Refusable<HanafiFamily> family = familyToHanafi(treeOf(
        R"({"sex": "female", "children": [{"name": "Efe", "alive": true, "sex": "male",
            "adopted": true}, {"alive": true, "sex": "female", "status": "disinherited"}]})"));
    ASSERT_TRUE(family);
    ASSERT_EQ(family->notes.size(), 2u);
    EXPECT_EQ(family->notes[0],
              "Efe, oğlu evlatlıktır; Hanefî hukukunda evlatlık kan hısımı değildir ve "
              "mirasçı olmaz (\"Evlatlıklarınızı öz oğullarınız yapmadı... onları babalarına "
              "nispet ederek çağırın\", Ahzâb 33/4-5).");
    EXPECT_EQ(family->notes[1],
              "Kızı mirasçılıktan çıkarılmış olsa da Hanefî tarafında sayıldı: Hanefî "
              "hukukunda mirasçılıktan çıkarma yoktur, paylar Allah'ın koyduğu sınırlardır "
              "(Nisâ 4/11-14).");
    EXPECT_EQ(entriesText(*family), "daughters=1");
}

struct SexCase {
    const char* name;
    const char* tree;
    const char* code;
    const char* message;
};

// Test names and failures show the row by its name.
void PrintTo(const SexCase& row, std::ostream* out) {
    *out << row.name;
}

const SexCase sexCases[] = {
    {"DeceasedSexMissing", R"({"children": [{"alive": true, "sex": "male"}]})", "SEX_MISSING",
     "Mirasbırakan için cinsiyet (erkek/kadın) girilmelidir"},
    {"ChildSexMissing", R"({"sex": "male", "children": [{"name": "Deniz", "alive": true}]})",
     "SEX_MISSING", "Deniz (children[0]) için cinsiyet (erkek/kadın) girilmelidir"},
    {"FemaleFather", R"({"sex": "male", "father": {"alive": true, "sex": "female"}})",
     "SEX_CONFLICT", "father bu yerde bu cinsiyette olamaz"},
    {"SpouseOfTheSameSex", R"({"sex": "male", "spouse": {"sex": "male"}})", "SEX_CONFLICT",
     "spouse bu yerde bu cinsiyette olamaz"},
    {"OneIdTwoSexes",
     R"({"sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"id": "T", "alive": true, "sex": "male"}]}, {"alive": false, "sex": "female",
         "children": [{"id": "T", "alive": true, "sex": "female"}]}]})",
     "SEX_CONFLICT", "children[1].children[0] bu yerde bu cinsiyette olamaz"},
};

class FamilySexTest : public testing::TestWithParam<SexCase> {};

TEST_P(FamilySexTest, RefusesWhatHanafiLawCannotPlace) {
    const SexCase& c = GetParam();
    const Refusable<HanafiFamily> family = familyToHanafi(treeOf(c.tree));
    ASSERT_TRUE(family.refused());
    EXPECT_EQ(family.refusal().code(), c.code);
    EXPECT_EQ(family.refusal().message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Trees, FamilySexTest, testing::ValuesIn(sexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over random trees: every living person is counted once, the counts agree
// with the places, and the Hanafi engine divides what it is given.
TEST(FamilyToHanafiProperties, CountsEachPersonOnceAndTheEngineDividesThem) {
    TreeMaker maker(1453, true);
    for (int round = 0; round < 1500; ++round) {
        const std::string json = maker.tree().dump();
        SCOPED_TRACE(json);
        const Refusable<HanafiFamily> family = familyToHanafi(treeOf(json));
        ASSERT_TRUE(family) << family.refusal().message;
        std::set<std::string> keys;
        int inEntries = 0;
        int inKin = 0;
        int inAsabe = 0;
        for (const HanafiPlace& place : family->places) {
            EXPECT_TRUE(keys.insert(place.key).second) << place.key;
            inEntries += place.entryClass >= 0 ? 1 : 0;
            inKin += place.kinPath.empty() ? 0 : 1;
            inAsabe += place.distantClass != 0 && place.distantClass == family->asabeClass ? 1 : 0;
        }
        int entries = 0;
        for (const std::string& entry : family->entries) {
            entries += std::stoi(entry);
        }
        int kin = 0;
        for (const KinEntry& entry : family->kin) {
            kin += std::stoi(entry.count);
        }
        EXPECT_EQ(entries, inEntries);
        EXPECT_EQ(kin, inKin);
        EXPECT_EQ(family->asabeCount, inAsabe);

        CalculationState state;
        std::optional<int> asabe;
        if (family->asabeClass > 0) {
            asabe = family->asabeClass;
        }
        const std::string asabeCount = std::to_string(family->asabeCount);
        EXPECT_NO_THROW({
            if (calculate(state, family->entries, {asabeCount, asabe}) == Outcome::distantKindred) {
                divideDistantKindred({{state.husband, state.wives}, family->kin, {}});
            }
        });
    }
}

} // namespace
} // namespace harzel::statute::test
