// SPDX-License-Identifier: GPL-3.0-or-later
// A man's two to four wives alive at his death: Hanafi law divides them
// (they share the fourth or the eighth), the Civil Code does not (it knows
// one surviving spouse) and says why, and a front end given both laws gets
// the Hanafi side with the Code's reason, never a figure of the Code. Trees
// of the first format and families of persons and unions alike.
#include "TreeJson.h"
#include "harzel/FamilyComparison.h"
#include "harzel/HeirClasses.h"
#include "harzel/People.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace harzel::family {
namespace {

using statute::test::treeValueOf;

constexpr std::string_view codeRefusal =
    "Medeni Kanun sağ kalan tek eş tanır: önceki evlilik sürerken yapılan evlilik batıldır ve "
    "butlanını her ilgili isteyebilir (TMK 145/1, 147); sağ kalan birden fazla eşle Medeni "
    "Kanuna göre paylaştırma yapılamaz";

statute::Refusable<statute::FamilyTree> familyOf(std::string_view json) {
    return statute::readFamilyInput(treeValueOf(nlohmann::ordered_json::parse(json)));
}

struct WivesCase {
    const char* name;
    const char* family;
    const char* shares; // "KEY=share ...": each one with a Hanafi part
    int wives;          // the count on the Hanafi division's wives line
};

void PrintTo(const WivesCase& row, std::ostream* out) {
    *out << row.name;
}

const WivesCase cases[] = {
    {"TwoWivesAndASon",
     R"({"sex": "male", "spouse": [{"id": "W1"}, {"id": "W2"}],
         "children": [{"id": "S", "alive": true, "sex": "male"}]})",
     "S=7/8 W1=1/16 W2=1/16", 2},
    {"ThreeWivesADaughterAndTheFather",
     R"({"sex": "male", "spouse": [{"id": "W1"}, {"id": "W2"}, {"alive": false}, {"id": "W3"}],
         "children": [{"id": "D", "alive": true, "sex": "female"}],
         "father": {"id": "F", "alive": true}})",
     "D=1/2 F=3/8 W1=1/24 W2=1/24 W3=1/24", 3},
    // Nobody else: what is left returns to the spouse, each wife her quarter.
    {"FourWivesAlone", R"({"sex": "male", "spouse": [true, true, true, true]})",
     "spouse[0]=1/4 spouse[1]=1/4 spouse[2]=1/4 spouse[3]=1/4", 4},
    // Without ids each wife is keyed by her place, not one "spouse".
    {"TwoWivesWithoutIdsAndADaughter",
     R"({"sex": "male", "spouse": [{"name": "Ayşe"}, {"name": "Fatma"}],
         "children": [{"alive": true, "sex": "female"}]})",
     "children[0]=7/8 spouse[0]=1/16 spouse[1]=1/16", 2},
    // An unworthy wife is still a wife alive, whom the Code cannot divide;
    // under Hanafi law the other takes the quarter alone.
    {"AnUnworthyWifeAndTheMother",
     R"({"sex": "male", "spouse": [{"id": "W1"}, {"id": "W2", "status": "unworthy"}],
         "mother": {"id": "M", "alive": true}})",
     "M=3/4 W1=1/4", 1},
    {"TwoUnionsOfPersons",
     R"({"harzel": 2, "deceased": "P1", "divided": "2025-01-01", "persons": [
         {"id": "P1", "sex": "male", "died": "2024-03-10"}, {"id": "P2", "sex": "female"},
         {"id": "P3", "sex": "female"}, {"id": "P4", "sex": "male"},
         {"id": "P5", "sex": "female", "died": "2020-05-05"}],
         "unions": [{"partners": ["P1", "P2"], "children": ["P4"]}, {"partners": ["P1", "P3"]},
         {"partners": ["P1", "P5"]}]})",
     "P2=1/16 P3=1/16 P4=7/8", 2},
    // One wife dies before the division: her part passes by her own
    // division to her son, on the wives' line as one wife of two.
    {"AWifesLaterDeath",
     R"({"harzel": 2, "deceased": "P1", "divided": "2025-01-01", "persons": [
         {"id": "P1", "sex": "male", "died": "2024-03-10"}, {"id": "P2", "sex": "female"},
         {"id": "P3", "sex": "female", "died": "2024-06-01"}, {"id": "P4", "sex": "male"}],
         "unions": [{"partners": ["P1", "P2"]}, {"partners": ["P1", "P3"], "children": ["P4"]}]})",
     "P2=1/16 P4=15/16", 2},
    // A son who died before the division leaves two wives: the Code can
    // pass on nothing of his, and says why; Hanafi law divides his estate
    // too.
    {"ASonsTwoWivesAtHisLaterDeath",
     R"({"deathDate": "2024-03-10", "sex": "male", "spouse": {"id": "W"},
         "children": [{"id": "S", "alive": true, "sex": "male", "laterDeath": {
         "deathDate": "2024-08-01", "spouse": [{"id": "A"}, {"id": "B"}]}}]})",
     "A=7/16 B=7/16 W=1/8", 1},
};

std::map<std::string, std::string> sharesOf(const std::string& text) {
    std::map<std::string, std::string> shares;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        shares[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
    }
    return shares;
}

class WivesRows : public testing::TestWithParam<WivesCase> {};

TEST_P(WivesRows, HanafiLawDividesThemAndTheCodeSaysWhyItCannot) {
    const WivesCase& row = GetParam();
    const statute::Refusable<statute::FamilyTree> tree = familyOf(row.family);
    ASSERT_FALSE(tree.refused()) << tree.refusal().message;

    const Refusable<FamilyComparison> both = divideByBothLaws(*tree, std::nullopt);
    ASSERT_FALSE(both.refused()) << both.refusal().message;
    ASSERT_TRUE(both->statutoryRefusal);
    EXPECT_EQ(both->statutoryRefusal->code(), "TWO_SPOUSES");
    EXPECT_EQ(both->statutoryRefusal->message, codeRefusal);
    EXPECT_TRUE(both->statutory.heirs.empty());
    EXPECT_TRUE(both->laterDeaths.empty());
    std::map<std::string, std::string> shares;
    for (const ComparedPerson& person : both->persons) {
        EXPECT_TRUE(person.statutory.isZero()) << person.key;
        shares[person.key] = person.hanafi.text();
    }
    EXPECT_EQ(shares, sharesOf(row.shares));
    int wives = 0;
    for (const DivisionLine& line : both->hanafi.division.lines()) {
        if (line.heirs.contains(heirClassIndex("wives"))) {
            wives += line.count;
        }
    }
    EXPECT_EQ(wives, row.wives);

    // Where both laws must divide, the Code's reason refuses the family.
    const Refusable<FamilyComparison> compared = compareFamily(*tree, std::nullopt);
    ASSERT_TRUE(compared.refused());
    EXPECT_EQ(compared.refusal().tree.code(), "TWO_SPOUSES");
    EXPECT_EQ(compared.refusal().message, codeRefusal);
    // The deceased's own wives: the Code's division of his tree refuses.
    if (statute::survivingSpouses(*tree).size() > 1) {
        const statute::Refusable<statute::StatutoryDivision> code = statute::divideByStatute(*tree);
        ASSERT_TRUE(code.refused());
        EXPECT_EQ(code.refusal().message, codeRefusal);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, WivesRows, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* family;
    const char* code;
    const char* message;
};

void PrintTo(const RefusedCase& row, std::ostream* out) {
    *out << row.name;
}

// Refused under both laws, as persons and unions.
const RefusedCase refused[] = {
    {"AWomansTwoHusbands",
     R"({"harzel": 2, "deceased": "P1", "persons": [
         {"id": "P1", "name": "Ece", "sex": "female", "died": "2024-03-10"},
         {"id": "P2", "name": "Ali"}, {"id": "P3", "name": "Can", "sex": "male"}],
         "unions": [{"partners": ["P1", "P2"]}, {"partners": ["P3", "P1"]}]})",
     "TWO_HUSBANDS",
     "Ece (P1), Ali (P2), Can (P3): Bir kadının sağ iki eşi olamaz; önceki evlilik sürerken "
     "yapılan evlilik batıldır (TMK 130, 145/1)"},
    {"FiveWives",
     R"({"harzel": 2, "deceased": "P1", "persons": [
         {"id": "P1", "sex": "male", "died": "2024-03-10"}, {"id": "A"}, {"id": "B"},
         {"id": "C"}, {"id": "D", "name": "Dilek"}, {"id": "E"}, {"id": "F", "died": "2023"}],
         "unions": [{"partners": ["P1", "A"]}, {"partners": ["P1", "B"]},
         {"partners": ["P1", "F"]}, {"partners": ["C", "P1"]}, {"partners": ["P1", "D"]},
         {"partners": ["P1", "E"]}]})",
     "TOO_MANY_WIVES",
     "A, B, C, Dilek (D), E: Bir erkeğin sağ kalan dörtten fazla eşi olamaz; dört evlilik "
     "sürerken yapılan evlilik iki hukukta da batıldır (Nisâ 4/3; TMK 145/1)"},
};

class RefusedWives : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWives, RefuseTheFamilyNamingThem) {
    const RefusedCase& row = GetParam();
    const statute::Refusable<statute::FamilyTree> tree = familyOf(row.family);
    ASSERT_TRUE(tree.refused());
    EXPECT_EQ(tree.refusal().code(), row.code);
    EXPECT_EQ(tree.refusal().message, row.message);
}

INSTANTIATE_TEST_SUITE_P(Families, RefusedWives, testing::ValuesIn(refused),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace harzel::family
