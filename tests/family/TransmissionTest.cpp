// SPDX-License-Identifier: GPL-3.0-or-later
// Later deaths under the Civil Code (TMK 580/2): what a later deceased held
// passes to his own heirs by his own family's division, in order of death,
// at any depth; one id in two trees is one person. And the refusals of a
// later death, each with the message the user reads.
#include "TreeJson.h"
#include "harzel/FamilyReading.h"
#include "harzel/StatutoryTransmission.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::statute {
namespace {

using test::treeValueOf;

// Reads, divides and passes on; the first refusal of the three comes back.
Refusable<Transmission> transmitted(const FamilyTree& tree) {
    Refusable<StatutoryDivision> first = divideByStatute(tree);
    if (!first) {
        return first.refusal();
    }
    return transmitLaterDeaths(tree, std::move(first.value()));
}

Refusable<FamilyTree> read(std::string_view json) {
    return readFamilyTree(treeValueOf(nlohmann::ordered_json::parse(json)));
}

// "key share, key share; state".
std::string sharesText(const StatutoryDivision& division) {
    std::string text;
    for (const StatutoryHeir& heir : division.heirs) {
        text += text.empty() ? "" : ", ";
        text += heir.key;
        text += ' ';
        text += heir.share.text();
    }
    text += "; ";
    text += division.state.text();
    return text;
}

struct TransmissionRow {
    const char* name;
    const char* tree;
    const char* shares; // after every later death
    // Each heir's reserved share, in the same order: a later deceased's
    // reserve against the first estate passes with his share, in the
    // proportion of his own division.
    const char* reserved;
};

void PrintTo(const TransmissionRow& row, std::ostream* out) {
    *out << row.name;
}

const TransmissionRow transmissions[] = {
    // W 1/4, S 3/8, D 3/8; S's 3/8: his widow 1/4 of it, his child 3/4.
    {"SonLeavesWidowAndChild",
     R"({"spouse": {"id": "W"}, "children": [
        {"id": "S", "alive": true, "laterDeath": {"deathDate": "2024-05-01",
            "spouse": {"id": "SW"}, "children": [{"id": "G", "alive": true}]}},
        {"id": "D", "alive": true}]})",
     "W 1/4, D 3/8, SW 3/32, G 9/32; 0", "1/4 3/16 3/64 9/64"},
    // The widow's quarter goes to her two children, who are the deceased's.
    {"SpouseDiesLaterAndHerChildrenAdd",
     R"({"deathDate": "2020-01-10", "spouse": {"id": "W", "laterDeath": {"deathDate": "2021-02-03",
            "spouse": false, "children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true}]}},
        "children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true}]})",
     "C1 1/2, C2 1/2; 0", "5/16 5/16"},
    // S's half goes to G, and G's, when he dies too, to his widow and child.
    {"TwoLevels",
     R"({"children": [{"id": "D", "alive": true},
        {"id": "S", "alive": true, "laterDeath": {"deathDate": "2023-01-01", "children": [
            {"id": "G", "alive": true, "laterDeath": {"deathDate": "2024-01-01",
                "spouse": {"id": "GW"}, "children": [{"id": "GG", "alive": true}]}}]}}]})",
     "D 1/2, GW 1/8, GG 3/8; 0", "1/4 1/16 3/16"},
    // Deaths in order of date, not of the tree: B dies first, then A, whose
    // heir B can no longer be; A's brother C takes.
    {"InOrderOfDeath",
     R"({"children": [
        {"id": "A", "alive": true, "laterDeath": {"deathDate": "2024-06-01",
            "mother": {"alive": false}, "siblings": [{"id": "B", "alive": false},
                                                     {"id": "C", "alive": true}]}},
        {"id": "B", "alive": true, "laterDeath": {"deathDate": "2024-01-01",
            "children": [{"id": "BB", "alive": true}]}},
        {"id": "C", "alive": true}]})",
     "C 2/3, BB 1/3; 0", "1/3 1/6"},
    // Nobody of his own: the State takes what he held (TMK 501).
    {"LaterDeceasedLeavesNobody",
     R"({"children": [{"id": "S", "alive": true, "laterDeath": {"deathDate": "2024-01-01"}},
        {"id": "D", "alive": true}]})",
     "D 1/2; 1/2", "1/4"},
};

class TransmissionRows : public testing::TestWithParam<TransmissionRow> {};

TEST_P(TransmissionRows, PassesTheShareToHisOwnHeirs) {
    const TransmissionRow& row = GetParam();
    const Refusable<FamilyTree> tree = read(row.tree);
    ASSERT_TRUE(tree) << tree.refusal().message;
    const Refusable<Transmission> transmission = transmitted(*tree);
    ASSERT_TRUE(transmission) << transmission.refusal().message;
    const StatutoryDivision& result = transmission->result;
    EXPECT_EQ(sharesText(result), row.shares);
    std::string reserved;
    Fraction total = result.state;
    for (const StatutoryHeir& heir : result.heirs) {
        reserved += reserved.empty() ? "" : " ";
        reserved += heir.reserved.text();
        total += heir.share;
        EXPECT_TRUE(Fraction() <= heir.reserved && heir.reserved <= heir.share) << heir.key;
    }
    EXPECT_EQ(reserved, row.reserved);
    // Every part of the estate is somebody's, or the State's.
    EXPECT_EQ(total, Fraction::whole(1));
}

INSTANTIATE_TEST_SUITE_P(Trees, TransmissionRows, testing::ValuesIn(transmissions),
                         [](const testing::TestParamInfo<TransmissionRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(Transmission, NotesEachLaterDeathWithTheArticle) {
    const Refusable<FamilyTree> tree = read(transmissions[0].tree);
    ASSERT_TRUE(tree);
    const Refusable<Transmission> transmission = transmitted(*tree);
    ASSERT_TRUE(transmission);
    EXPECT_EQ(transmission->result.notes.back(),
              "Çocuğu mirasbırakandan sonra, paylaşmadan önce öldüğünden terekedeki payı "
              "(3/8) kendi mirasçılarına kendi aile ağacına göre geçer (TMK 580/2).");
    ASSERT_EQ(transmission->estates.size(), 1u);
    EXPECT_EQ(transmission->estates[0].passed.text(), "3/8");
    EXPECT_EQ(sharesText(transmission->estates[0].own), "SW 1/4, G 3/4; 0");
    EXPECT_EQ(transmission->result.heirs[2].paths,
              std::vector<std::string>{"children[0].laterDeath.spouse"});
}

struct RefusalRow {
    const char* name;
    const char* tree;
    const char* code;
    const char* message;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

const RefusalRow refusals[] = {
    {"DeadPerson", R"({"children": [{"alive": false, "laterDeath": {"deathDate": "2024-01-01"}}]})",
     "BAD_INPUT",
     "Geçersiz giriş: children[0].laterDeath yalnız ölüm anında sağ olan kişi için "
     "girilir"},
    {"NoDate", R"({"spouse": {"laterDeath": {"children": []}}})", "BAD_INPUT",
     "Geçersiz giriş: spouse.laterDeath.deathDate (sonradan ölenin ölüm tarihi) girilmelidir"},
    {"BeforeTheDeceased",
     R"({"deathDate": "2024-03-01", "children": [
        {"alive": true, "laterDeath": {"deathDate": "2024-02-29"}}]})",
     "BAD_INPUT",
     "Geçersiz giriş: children[0].laterDeath.deathDate önceki ölümün tarihinden önce olamaz"},
    {"NotAnObject", R"({"mother": {"alive": true, "laterDeath": true}})", "BAD_INPUT",
     "Geçersiz giriş: mother.laterDeath bir aile ağacı nesnesi olmalıdır"},
    {"UnknownFieldInside",
     R"({"children": [{"alive": true, "laterDeath": {"deathDate": "2024-01-01", "cousins": []}}]})",
     "UNKNOWN_FIELD", "'children[0].laterDeath.cousins' tanınmayan bir alan"},
    {"PersonInsideWithoutAlive",
     R"({"children": [{"alive": true, "laterDeath": {"deathDate": "2024-01-01",
        "children": [{"name": "Efe"}]}}]})",
     "ALIVE",
     "Efe (children[0].laterDeath.children[0]): Her kişinin ölüm anında sağ olup olmadığı "
     "girilmelidir"},
    {"OtherSex",
     R"({"children": [{"alive": true, "sex": "male", "laterDeath": {"deathDate": "2024-01-01",
        "sex": "female"}}]})",
     "BAD_INPUT",
     "Geçersiz giriş: children[0].laterDeath.sex sonradan ölenin kendi cinsiyeti olmalıdır"},
    {"NoHeirOfTheEstate",
     R"({"children": [{"id": "C", "alive": true}],
        "father": {"name": "Veli", "alive": true, "laterDeath": {"deathDate": "2024-01-01"}}})",
     "NOT_HEIR", "Veli (father) ilk terekede mirasçı değil"},
    {"UnworthyTakesNothing",
     R"({"children": [{"id": "C", "alive": true, "status": "unworthy",
        "laterDeath": {"deathDate": "2024-01-01"}}, {"id": "D", "alive": true}]})",
     "NOT_HEIR", "children[0] ilk terekede mirasçı değil"},
    {"HeirWhoDiedBefore",
     R"({"children": [
        {"id": "A", "alive": true, "laterDeath": {"deathDate": "2024-06-01",
            "siblings": [{"id": "B", "name": "Banu", "alive": true}]}},
        {"id": "B", "alive": true, "laterDeath": {"deathDate": "2024-01-01",
            "children": [{"id": "BB", "alive": true}]}}]})",
     "BAD_INPUT",
     "Geçersiz giriş: Banu (children[0].laterDeath.siblings[0]) daha önce öldü; sonraki ölümde "
     "mirasçı olamaz"},
    {"EnteredTwice",
     R"({"children": [
        {"id": "A", "alive": true, "laterDeath": {"deathDate": "2024-06-01"}},
        {"alive": true, "children": [
            {"id": "A", "alive": true, "laterDeath": {"deathDate": "2024-06-01"}}]}]})",
     "BAD_INPUT", "Geçersiz giriş: children[1].children[0] için sonradan ölüm iki kez girilmiş"},
};

class LaterDeathRefusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(LaterDeathRefusals, RefuseWithCodeAndMessage) {
    const RefusalRow& row = GetParam();
    const Refusable<FamilyTree> tree = read(row.tree);
    const FamilyRefusal refusal = tree ? transmitted(*tree).refusal() : tree.refusal();
    EXPECT_EQ(refusal.code(), row.code);
    EXPECT_EQ(refusal.message, row.message);
}

INSTANTIATE_TEST_SUITE_P(Trees, LaterDeathRefusals, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<RefusalRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(Transmission, RefusesAFamilyMadeWithoutItsDate) {
    // A tree built by a program rather than read: the later death has no date
    // to put it in order.
    FamilyTree tree = read(R"({"children": [{"alive": true}]})").value();
    tree.children[0].laterDeath.emplace_back();
    const Refusable<Transmission> transmission = transmitted(tree);
    ASSERT_FALSE(transmission);
    EXPECT_EQ(transmission.refusal().code(), "BAD_INPUT");
    EXPECT_EQ(transmission.refusal().message,
              "Geçersiz giriş: children[0].laterDeath.deathDate (sonradan ölenin ölüm tarihi) "
              "girilmelidir");
}

} // namespace
} // namespace harzel::statute
