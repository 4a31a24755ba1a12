// SPDX-License-Identifier: GPL-3.0-or-later
// Every refusal of a family tree, with the code and the exact message the
// user reads, and the order in which faults are found: the first one wins.
#include "TreeJson.h"

#include <gtest/gtest.h>
#include <ostream>

namespace harzel::statute::test {
namespace {

struct RefusalCase {
    const char* name;
    const char* tree;
    const char* code;
    const char* message;
};

// Test names and failures show the row by its name.
void PrintTo(const RefusalCase& row, std::ostream* out) {
    *out << row.name;
}

const RefusalCase refusals[] = {
    {"R01_TwoSurvivingSpouses",
     R"({"spouse": [true, true], "children": [{"id": "C", "alive": true}]})", "TWO_SPOUSES",
     "Medeni Kanun sağ kalan tek eş tanır: önceki evlilik sürerken yapılan evlilik batıldır ve "
     "butlanını her ilgili isteyebilir (TMK 145/1, 147); sağ kalan birden fazla eşle Medeni "
     "Kanuna göre paylaştırma yapılamaz"},
    {"FourWivesAndOneUnworthy",
     R"({"sex": "male", "spouse": [true, true, true, {"alive": true, "status": "unworthy"},
         {"alive": false}]})",
     "TWO_SPOUSES",
     "Medeni Kanun sağ kalan tek eş tanır: önceki evlilik sürerken yapılan evlilik batıldır ve "
     "butlanını her ilgili isteyebilir (TMK 145/1, 147); sağ kalan birden fazla eşle Medeni "
     "Kanuna göre paylaştırma yapılamaz"},
    {"FiveWives",
     R"({"sex": "male", "spouse": [{"name": "Ayşe"}, true, {"alive": false}, true,
         {"id": "W4", "name": "Emine"}, {"sex": "female"}]})",
     "TOO_MANY_WIVES",
     "Ayşe (spouse[0]), spouse[1], spouse[3], Emine (spouse[4]), spouse[5]: Bir erkeğin sağ "
     "kalan dörtten fazla eşi olamaz; dört evlilik sürerken yapılan evlilik iki hukukta da "
     "batıldır (Nisâ 4/3; TMK 145/1)"},
    {"OneWifeEnteredTwice",
     R"({"sex": "male", "spouse": [{"id": "W", "name": "Ayşe"}, {"id": "W", "name": "Ayşe"}]})",
     "PARTNER_TWICE", "Ayşe (spouse[1]) bir evlilikte iki kez eş olarak girilmiş"},
    {"AWomansTwoHusbands",
     R"({"sex": "female", "spouse": [{"name": "Ali"}, {"alive": false}, {"name": "Veli"}]})",
     "TWO_HUSBANDS",
     "Mirasbırakan, Ali (spouse[0]), Veli (spouse[2]): Bir kadının sağ iki eşi olamaz; önceki "
     "evlilik sürerken yapılan evlilik batıldır (TMK 130, 145/1)"},
    {"TwoHusbandsByTheirSex",
     R"({"spouse": [{"sex": "male"}, {"sex": "female"}, {"sex": "male", "name": "Can"}]})",
     "TWO_HUSBANDS",
     "Mirasbırakan, spouse[0], Can (spouse[2]): Bir kadının sağ iki eşi olamaz; önceki "
     "evlilik sürerken yapılan evlilik batıldır (TMK 130, 145/1)"},
    {"AWidowsTwoHusbandsAtHerLaterDeath",
     R"({"deathDate": "2020-01-01", "sex": "male", "spouse": {"name": "Ece", "laterDeath":
         {"deathDate": "2021-01-01", "spouse": [true, true]}}})",
     "TWO_HUSBANDS",
     "spouse, spouse.laterDeath.spouse[0], spouse.laterDeath.spouse[1]: Bir kadının sağ iki "
     "eşi olamaz; önceki evlilik sürerken yapılan evlilik batıldır (TMK 130, 145/1)"},
    {"R02_DeathBefore1926WithoutTheKindOfProperty",
     R"({"deathDate": "1920-08-17", "children": [{"id": "C", "alive": true}]})", "PROPERTY_KIND",
     "Ölüm 4.10.1926'dan önce: taşınmazın eski (1926 öncesi) tapu kaydında arazi (mîrî), vakıf "
     "(mevkufe) ya da emlâk/mülk olarak yazılı olduğu girilmelidir (\"property\": \"miri\", "
     "\"mevkufe\", \"mulk\" ya da bilinmiyorsa \"unknown\"); kayıt örneği Tapu Müdürlüğünden ya "
     "da TKGM Arşivinden istenebilir"},
    {"TreeNotAnObject", R"([1])", "BAD_INPUT",
     "Geçersiz giriş: aile ağacı bir JSON nesnesi olmalıdır"},
    {"UnknownTopField", R"({"childs": []})", "UNKNOWN_FIELD", "'childs' tanınmayan bir alan"},
    {"UnknownPersonField", R"({"children": [{"alive": true, "age": 3}]})", "UNKNOWN_FIELD",
     "'children[0].age' tanınmayan bir alan"},
    {"AdoptedOnAParent", R"({"father": {"alive": true, "adopted": true}})", "UNKNOWN_FIELD",
     "'father.adopted' tanınmayan bir alan"},
    {"DateNotADate", R"({"deathDate": "2023-02-29"})", "BAD_DATE",
     "Ölüm tarihi '2023-02-29' takvimde olmayan bir gün"},
    {"LaterDeathsDateNotADate",
     R"({"deathDate": "2024-01-02", "children": [{"alive": true,
         "laterDeath": {"deathDate": "2024-02-30"}}]})",
     "BAD_DATE",
     "children[0].laterDeath.deathDate (sonradan ölenin ölüm tarihi) '2024-02-30' takvimde "
     "olmayan bir gün"},
    {"LaterDeathsDateWritten",
     R"({"deathDate": "2024-01-02", "children": [{"alive": true,
         "laterDeath": {"deathDate": "30.02.2024"}}]})",
     "BAD_DATE",
     "children[0].laterDeath.deathDate (sonradan ölenin ölüm tarihi) YYYY-AA-GG biçiminde "
     "girilmelidir"},
    {"DateWritten", R"({"deathDate": "1.3.2024"})", "BAD_DATE",
     "Ölüm tarihi YYYY-AA-GG biçiminde girilmelidir"},
    {"DeceasedSex", R"({"sex": "m"})", "BAD_INPUT",
     "Geçersiz giriş: sex \"male\" ya da \"female\" olmalıdır"},
    {"SpouseNotAValue", R"({"spouse": "yes"})", "BAD_INPUT",
     "Geçersiz giriş: spouse true, false, bir nesne ya da bir liste olmalıdır"},
    {"SpouseRenounced", R"({"spouse": {"name": "Sami", "status": "renounced"}})", "RENOUNCED",
     "Sami (spouse): Mirasın reddi bu programda hesaplanmaz (TMK 605-612)"},
    {"AliveMissing", R"({"children": [{"alive": true, "children": [{"name": "Ece"}]}]})", "ALIVE",
     "Ece (children[0].children[0]): Her kişinin ölüm anında sağ olup olmadığı girilmelidir"},
    {"AliveNotTrueFalse", R"({"siblings": [{"alive": "yes"}]})", "ALIVE",
     "siblings[0]: Her kişinin ölüm anında sağ olup olmadığı girilmelidir"},
    {"AdoptiveParent", R"({"mother": {"alive": true, "adoptive": true}})", "ADOPTIVE",
     "mother: Evlat edinen ve hısımları evlatlığa mirasçı olamaz (TMK 500); kan bağıyla "
     "ana-babayı girin"},
    {"Renounced", R"({"children": [{"alive": true, "status": "renounced"}]})", "RENOUNCED",
     "children[0]: Mirasın reddi bu programda hesaplanmaz (TMK 605-612)"},
    {"StatusUnknown", R"({"children": [{"alive": true, "status": "absent"}]})", "BAD_INPUT",
     "Geçersiz giriş: children[0].status \"unworthy\" ya da \"disinherited\" olmalıdır"},
    {"StatusOfTheDead", R"({"children": [{"alive": false, "status": "unworthy"}]})", "STATUS_DEAD",
     "children[0]: Mirastan yoksunluk ve mirasçılıktan çıkarma yalnız ölüm anında sağ olan kişi "
     "için girilir"},
    {"AdoptedNotTrueFalse", R"({"children": [{"alive": true, "adopted": "yes"}]})", "BAD_INPUT",
     "Geçersiz giriş: children[0].adopted true ya da false olmalıdır"},
    {"IdNotAString", R"({"children": [{"alive": true, "id": 7}]})", "BAD_INPUT",
     "Geçersiz giriş: children[0].id boş olmayan bir metin olmalıdır"},
    {"OwnAncestor",
     R"({"children": [{"id": "A", "alive": false, "children": [{"id": "A", "alive": false}]}]})",
     "OWN_ANCESTOR", "children[0].children[0] kendi altsoyu olarak girilmiş"},
    {"Conflict",
     R"({"children": [{"id": "A", "alive": true}], "siblings": [{"id": "A", "name": "Can", "alive": false}]})",
     "CONFLICT", "Can (siblings[0]) iki yerde farklı bilgilerle girilmiş"},
    {"ChildrenNotAList", R"({"children": {"alive": true}})", "BAD_INPUT",
     "Geçersiz giriş: children bir liste olmalıdır"},
    {"DuplicateChild", R"({"children": [{"id": "A", "alive": true}, {"id": "A", "alive": true}]})",
     "DUPLICATE", "children[1] aynı kişinin çocukları arasında iki kez girilmiş"},
    {"FullSiblingAlsoUnderFather",
     R"({"father": {"alive": false, "children": [{"id": "S", "alive": true}]},
         "siblings": [{"id": "S", "alive": true}]})",
     "DUPLICATE", "father.children[0] aynı kişinin çocukları arasında iki kez girilmiş"},
    {"FullUncleAlsoUnderGrandmother",
     R"({"grandparents": {"maternalGrandmother": {"alive": false,
         "children": [{"id": "U", "alive": true}]}, "maternalChildren": [{"id": "U", "alive": true}]}})",
     "DUPLICATE",
     "grandparents.maternalGrandmother.children[0] aynı kişinin çocukları arasında iki kez "
     "girilmiş"},
    {"GrandparentsNotAnObject", R"({"grandparents": []})", "BAD_INPUT",
     "Geçersiz giriş: grandparents bir nesne olmalıdır"},
    {"UnknownGrandparent", R"({"grandparents": {"greatGrandfather": {"alive": true}}})",
     "UNKNOWN_FIELD", "'grandparents.greatGrandfather' tanınmayan bir alan"},

    // The first fault in reading order wins.
    {"FieldsBeforeDate", R"({"deathDate": "1990-01-01", "x": 1})", "UNKNOWN_FIELD",
     "'x' tanınmayan bir alan"},
    {"DateBeforeSpouses", R"({"spouse": [true, true], "deathDate": "1990-13-01"})", "BAD_DATE",
     "Ölüm tarihi '1990-13-01' takvimde olmayan bir gün"},
    {"SpousesBeforeChildren",
     R"({"sex": "female", "children": [{}], "spouse": [true, {"alive": true}]})", "TWO_HUSBANDS",
     "Mirasbırakan, spouse[0], spouse[1]: Bir kadının sağ iki eşi olamaz; önceki evlilik "
     "sürerken yapılan evlilik batıldır (TMK 130, 145/1)"},
    {"AliveBeforeStatus", R"({"children": [{"status": "renounced"}]})", "ALIVE",
     "children[0]: Her kişinin ölüm anında sağ olup olmadığı girilmelidir"},
    {"ChildrenBeforeFather", R"({"father": {"alive": 1}, "children": [{"alive": true, "x": 1}]})",
     "UNKNOWN_FIELD", "'children[0].x' tanınmayan bir alan"},
    {"DepthFirst",
     R"({"children": [{"alive": false, "children": [{"alive": true, "sex": "x"}]}, {}]})",
     "BAD_INPUT",
     "Geçersiz giriş: children[0].children[0].sex \"male\" ya da \"female\" olmalıdır"},
};

class FamilyRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(FamilyRefusalTest, RefusesWithCodeAndMessage) {
    const RefusalCase& c = GetParam();
    const Refusable<StatutoryDivision> division = divisionOf(c.tree);
    ASSERT_TRUE(division.refused());
    EXPECT_EQ(division.refusal().code(), c.code);
    EXPECT_EQ(division.refusal().message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Trees, FamilyRefusalTest, testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The JSON library of the tests keeps one of two equal keys; the reader that
// the command line builds keeps both, and the engine refuses them.
TEST(FamilyRefusal, KeyGivenTwice) {
    TreeValue child = treeValueOf(nlohmann::ordered_json::parse(R"({"alive": true})"));
    child.members.push_back(child.members.front());
    TreeValue children;
    children.kind = TreeValue::Kind::array;
    children.items.push_back(child);
    TreeValue tree;
    tree.kind = TreeValue::Kind::object;
    tree.members.push_back({"children", children});
    const Refusable<FamilyTree> read = readFamilyTree(tree);
    ASSERT_TRUE(read.refused());
    EXPECT_EQ(read.refusal().code(), "BAD_INPUT");
    EXPECT_EQ(read.refusal().message, "Geçersiz giriş: children[0].alive iki kez girilmiş");
}

// Nothing of a refused tree is divided: the tree itself does not come back.
TEST(FamilyRefusal, RefusedTreeIsNotRead) {
    const Refusable<FamilyTree> tree = readFamilyTree(treeValueOf(nlohmann::ordered_json::parse(
        R"({"spouse": true, "children": [{"alive": true}, {"alive": true, "x": 0}]})")));
    EXPECT_TRUE(tree.refused());
}

// A tree too deep for exact fractions is refused, not wrapped.
TEST(FamilyRefusal, RefusesSharesTooLargeToHold) {
    nlohmann::ordered_json tree = {{"alive", true}};
    for (int generation = 0; generation < 30; ++generation) {
        nlohmann::ordered_json parent = {{"alive", false}};
        parent["children"] = nlohmann::ordered_json::array();
        for (int i = 0; i < 6; ++i) {
            parent["children"].push_back({{"alive", true}});
        }
        parent["children"].push_back(tree);
        tree = parent;
    }
    const Refusable<StatutoryDivision> division =
        divisionOf(nlohmann::ordered_json{{"children", {tree}}}.dump());
    ASSERT_TRUE(division.refused());
    EXPECT_EQ(division.refusal().code(), "OVERFLOW");
    EXPECT_EQ(division.refusal().message,
              "Paylar bu programın tam olarak tutabileceği sayıları aşıyor");
}

} // namespace
} // namespace harzel::statute::test
