// SPDX-License-Identifier: GPL-3.0-or-later
// A family with a person not yet known and an heir who died after the
// deceased, before the division: every outcome divided with its later
// deaths, each person paid now the least of his whole part over the
// outcomes, the rest kept back; the child in the womb inheriting from the
// later deceased too; and what is refused, with the message. The law's text
// works no such case: the figures are derived by hand (each in its comment).
#include "HeldFamilies.h"
#include "TreeJson.h"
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

// Ahmet dies leaving his wife Ayşe with child and a daughter Zeynep, who
// dies unmarried after him, before the division.
constexpr const char* pregnantWidowDaughterDiedLater = R"({"harzel": 2, "deceased": "P1",
  "divided": "2025-01-01",
  "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
              {"id": "P2", "name": "Ayşe", "sex": "female"},
              {"id": "P3", "name": "Zeynep", "sex": "female", "died": "2024-06-01"},
              {"id": "P4", "unborn": true},
              {"id": "P5", "sex": "male", "died": "2000"},
              {"id": "P6", "sex": "female", "died": "2000"}],
  "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
             {"partners": ["P5", "P6"], "children": ["P1"]}]})";

struct LaterDeathCase {
    const char* name;
    const char* document;
    std::int64_t denominator;
    Figures figures; // now, then each outcome
    std::int64_t reserve;
};

void PrintTo(const LaterDeathCase& row, std::ostream* out) {
    *out << row.name;
}

const LaterDeathCase laterDeathCases[] = {
    // A son born: wife 1/8, son 7/12, Zeynep 7/24, which goes to her mother
    // (1/3) and her brother (2/3): wife 2/9, son 7/9. A daughter: wife 1/8,
    // each daughter 7/16 (return); Zeynep's to her mother 2/5 and her sister
    // 3/5 (1/3 and 1/2 with the return): wife 3/10, daughter 7/10. Stillborn:
    // wife 1/8, Zeynep 7/8, all hers to her mother: wife 1. Over 720.
    {"PregnantWidowDaughterDiedLater",
     pregnantWidowDaughterDiedLater,
     720,
     {{"P2", {160, 160, 216, 720}}, {"P4", {0, 560, 504, 0}}},
     560},
    // The same with the daughter missing and a son who died later: he
    // alive, as the son born above; dead, his mother takes all.
    {"MissingSonSisterDiedLater",
     R"({"harzel": 2, "deceased": "P1", "divided": "2025-01-01",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "female"},
                    {"id": "P3", "sex": "female", "died": "2024-06-01"},
                    {"id": "P4", "sex": "male", "missing": true}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})",
     72,
     {{"P2", {16, 16, 72}}, {"P4", {0, 56, 0}}},
     56},
    // A son who died later and a hermaphrodite child. As a male: wife 1/8,
    // each son 7/16; the son's to his mother 1/3, his brother 2/3: wife
    // 13/48, hermaphrodite 35/48. As a female: wife 1/8, son 7/12, daughter
    // 7/24; the son's to his mother 2/5 and his sister 3/5: wife 43/120,
    // hermaphrodite 77/120, the worse state. Over 240, nothing kept.
    {"HermaphroditeBrotherDiedLater",
     R"({"harzel": 2, "deceased": "P1", "divided": "2025-01-01",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "female"},
                    {"id": "P3", "sex": "male", "died": "2024-06-01"},
                    {"id": "P4", "hermaphrodite": true}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})",
     240,
     {{"P2", {86, 65, 86}}, {"P4", {154, 175, 154}}},
     0},
    // The son Ali dies after his father leaving his wife Elif with child:
    // the child, excluded from the first estate by his father, inherits
    // from him. Wife 1/8, Ali 7/8, which goes, a son born, to Elif 1/8, his
    // mother 1/6 and the son 17/24; a daughter born, to Elif 1/8, his mother
    // 21/96 and the daughter 63/96 (1/6 and 1/2 with the return);
    // stillborn, to Elif 1/4 and his mother 3/4. Over 768.
    {"PosthumousChildOfASonWhoDiedLater",
     R"({"harzel": 2, "deceased": "P1", "divided": "2025-01-01",
        "persons": [{"id": "P1", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "sex": "female"},
                    {"id": "P3", "name": "Ali", "sex": "male", "died": "2024-06-01"},
                    {"id": "P6", "name": "Elif", "sex": "female"},
                    {"id": "U", "unborn": true}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3"]},
                   {"partners": ["P3", "P6"], "children": ["U"]}]})",
     768,
     {{"P2", {208, 208, 243, 600}}, {"P6", {84, 84, 84, 168}}, {"U", {0, 476, 441, 0}}},
     476},
};

class HeldLaterDeaths : public testing::TestWithParam<LaterDeathCase> {};

TEST_P(HeldLaterDeaths, PayTheLeastOfEachWholePartAndKeepTheRest) {
    const LaterDeathCase& c = GetParam();
    const Refusable<HeldFamily> held = heldOf(c.document);
    ASSERT_TRUE(held) << held.refusal().message;
    EXPECT_EQ(held->hanafi.denominator, c.denominator);
    EXPECT_EQ(figuresOf(held->hanafi), c.figures);
    EXPECT_EQ(held->hanafi.reserve, c.reserve);
    for (const HeldFamilyOutcome& outcome : held->outcomes) {
        EXPECT_TRUE(outcome.comparison.hanafi.successive) << outcomeKey(outcome.kind);
        EXPECT_EQ(outcome.comparison.laterDeaths.size(), 1u) << outcomeKey(outcome.kind);
    }
    EXPECT_NE(std::find(held->notes.begin(), held->notes.end(), heldLaterDeathsNote()),
              held->notes.end());
}

INSTANTIATE_TEST_SUITE_P(Derived, HeldLaterDeaths, testing::ValuesIn(laterDeathCases),
                         [](const testing::TestParamInfo<LaterDeathCase>& info) {
                             return std::string(info.param.name);
                         });

// Born alive, the child inherits from his sister who died while he was in
// the womb, under both laws; stillborn, from neither.
TEST(HeldLaterDeath, TheChildInTheWombInheritsFromTheLaterDeceasedIfBornAlive) {
    const Refusable<HeldFamily> held = heldOf(pregnantWidowDaughterDiedLater);
    ASSERT_TRUE(held) << held.refusal().message;
    ASSERT_EQ(held->outcomes.size(), 3u);
    const auto ownHeirs = [&](std::size_t o) {
        std::vector<std::string> keys;
        for (const auto& heir : held->outcomes[o].comparison.laterDeaths[0].own.heirs) {
            keys.push_back(heir.key + " " + heir.share.text());
        }
        return keys;
    };
    EXPECT_EQ(ownHeirs(0), (std::vector<std::string>{"P2 1/2", "P4 1/2"}));
    EXPECT_EQ(ownHeirs(2), (std::vector<std::string>{"P2 1"}));
}

struct RefusedCase {
    const char* name;
    const char* tree;
    const char* message;
};

void PrintTo(const RefusedCase& row, std::ostream* out) {
    *out << row.name;
}

const RefusedCase refusedCases[] = {
    // A child in the womb entered in the later deceased's tree alone: the
    // first tree, where his father stands alive, must name him too (a
    // document of persons does so by itself).
    {"MarkedOnlyInALaterTree",
     R"({"sex": "male", "deathDate": "2024-03-10",
        "children": [{"alive": true, "id": "P3", "sex": "male",
                      "laterDeath": {"deathDate": "2024-06-01",
                                     "spouse": {"alive": true, "id": "W"},
                                     "children": [{"alive": true, "id": "U", "unborn": true}]}}]})",
     "U: henüz bilinmeyen mirasçı olarak yalnız sonra ölen birinin ailesinde işaretli; ilk "
     "ölenin ailesinde işaretli olmayan bir henüz bilinmeyen mirasçı hesaplanmaz (ilk ölenin "
     "ana rahmindeki çocuğu sonra ölenin ailesinde de aynı id ile girilir)"},
    {"TheMissingHeirHimselfDiedLater",
     R"({"sex": "male", "deathDate": "2024-03-10",
        "children": [{"alive": true, "id": "P2", "sex": "female"},
                     {"alive": true, "id": "P3", "sex": "male", "missing": true,
                      "laterDeath": {"deathDate": "2024-06-01",
                                     "siblings": [{"alive": true, "id": "P2",
                                                   "sex": "female"}]}}]})",
     "P3: henüz bilinmeyen mirasçının kendisi paylaştırmadan önce ölmüş olarak girilemez"},
};

class HeldLaterDeathRefusals : public testing::TestWithParam<RefusedCase> {};

TEST_P(HeldLaterDeathRefusals, SaysWhy) {
    const statute::FamilyTree tree = statute::test::treeOf(GetParam().tree);
    EXPECT_TRUE(hasUncertainHeir(tree));
    const Refusable<HeldFamily> held = divideHeldFamily(tree, std::nullopt);
    ASSERT_TRUE(held.refused());
    EXPECT_EQ(held.refusal().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Refused, HeldLaterDeathRefusals, testing::ValuesIn(refusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace harzel::family
