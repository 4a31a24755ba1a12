// SPDX-License-Identifier: GPL-3.0-or-later
// Later deaths compared by both laws: the Hanafi table built from the trees
// is the one the composition gives for the same deaths written as problems,
// and each living person gets the table's share beside the Code's.
#include "TreeJson.h"
#include "harzel/FamilyComparison.h"
#include "harzel/SuccessionLines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::family {
namespace {

using statute::test::treeOf;

// A problem of the interchange form: its counts by line key, its deceased.
struct ProblemCounts {
    std::vector<std::pair<std::string_view, std::int64_t>> heirs;
    // Null for the first estate. For a later death it points back to the person who died:
    // "1.sons.1" is the son of the first problem.
    const char* deceased = nullptr;
};

// Turns the counts into the composition's input and keeps their order, which matters because a
// later problem refers to an earlier one by its number.
SuccessionInput inputOf(const std::vector<ProblemCounts>& problems) {
    SuccessionInput input;
    for (const ProblemCounts& problem : problems) {
        SuccessionProblemInput read;
        for (const auto& [line, count] : problem.heirs) {
            // Lines the problem does not mention keep the default of a fresh entry. The index is
            // used just as it comes back, so a row must hold keys that successionLineIndex knows.
            read.counts[static_cast<std::size_t>(successionLineIndex(line))].value = count;
        }
        if (problem.deceased != nullptr) {
            read.deceased = problem.deceased;
            read.same.emplace();
        }
        input.problems.push_back(std::move(read));
    }
    return input;
}

struct SuccessionRow {
    const char* name;
    const char* tree;
    std::vector<ProblemCounts> problems; // the same deaths as the composition reads them
    // Each living person's Hanafi and Civil Code share, in the comparison's order.
    std::vector<std::pair<std::string, std::string>> shares;
};

void PrintTo(const SuccessionRow& row, std::ostream* out) {
    *out << row.name;
}

// In the first row the son holds 2 of 3 and his two sons split them, so the base stays 3. In the
// second the husband holds 2 of 4 for four sons, so the base doubles to 8: 2/8 for each brother
// and 1/8 for each son.
const SuccessionRow successions[] = {
    // Son and daughter; the son dies leaving two sons (LUBAB p.901).
    {"SonAndDaughterThenTheSon",
     R"({"sex": "male", "children": [
        {"id": "S", "alive": true, "sex": "male", "laterDeath": {"deathDate": "2024-01-01",
            "children": [{"id": "G1", "alive": true, "sex": "male"},
                         {"id": "G2", "alive": true, "sex": "male"}]}},
        {"id": "D", "alive": true, "sex": "female"}]})",
     {{{{"sons", 1}, {"daughters", 1}}}, {{{"sons", 2}}, "1.sons.1"}},
     {{"1/3", "1/2"}, {"1/3", "1/4"}, {"1/3", "1/4"}}},
    // A woman: husband and two full brothers; the husband dies leaving four
    // sons (ISW): base 8.
    {"HusbandDiesLeavingFourSons",
     R"({"sex": "female", "spouse": {"id": "H", "laterDeath": {"deathDate": "2024-01-01",
            "children": [{"id": "O1", "alive": true, "sex": "male"},
                         {"id": "O2", "alive": true, "sex": "male"},
                         {"id": "O3", "alive": true, "sex": "male"},
                         {"id": "O4", "alive": true, "sex": "male"}]}},
        "siblings": [{"id": "B1", "alive": true, "sex": "male"},
                     {"id": "B2", "alive": true, "sex": "male"}]})",
     {{{{"husband", 1}, {"fullBrothers", 2}}}, {{{"sons", 4}}, "1.husband.1"}},
     {{"1/4", "1/4"},
      {"1/4", "1/4"},
      {"1/8", "1/8"},
      {"1/8", "1/8"},
      {"1/8", "1/8"},
      {"1/8", "1/8"}}},
};

class SuccessionRows : public testing::TestWithParam<SuccessionRow> {};

// Takes two routes to one table: compareFamily works from the tree, composeSuccession from the
// counts written by hand. Agreement in the bases and in the last combined entry shows that the
// tree was turned into the right problems.
TEST_P(SuccessionRows, ComposeTheTreesAsTheProblems) {
    const SuccessionRow& row = GetParam();
    const Refusable<FamilyComparison> comparison = compareFamily(treeOf(row.tree), std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    const SuccessionOutcome expected = composeSuccession(inputOf(row.problems));
    ASSERT_TRUE(expected.ok()) << expected.refusal().message;
    // Present because a later death entered the Hanafi table. The next line dereferences it, so
    // this check has to stop the test first.
    ASSERT_TRUE(comparison->hanafi.successive);
    const SuccessionResult& table = *comparison->hanafi.successive;
    EXPECT_EQ(table.combinedBases, expected.result().combinedBases);
    EXPECT_EQ(table.reducedBase(), expected.result().reducedBase());
    EXPECT_EQ(table.combined.back(), expected.result().combined.back());
    ASSERT_EQ(comparison->persons.size(), row.shares.size());
    Fraction hanafiTotal;
    // The State's part counts toward the Code's total, while the Hanafi total starts at zero
    // because there the persons' shares alone must make the whole.
    Fraction statutoryTotal = comparison->statutory.state;
    for (std::size_t i = 0; i < row.shares.size(); ++i) {
        const ComparedPerson& person = comparison->persons[i];
        SCOPED_TRACE(person.key);
        EXPECT_EQ(person.hanafi.text(), row.shares[i].first);
        EXPECT_EQ(person.statutory.text(), row.shares[i].second);
        hanafiTotal += person.hanafi;
        statutoryTotal += person.statutory;
    }
    EXPECT_EQ(hanafiTotal, Fraction::whole(1));
    EXPECT_EQ(statutoryTotal, Fraction::whole(1));
}

INSTANTIATE_TEST_SUITE_P(Deaths, SuccessionRows, testing::ValuesIn(successions),
                         [](const testing::TestParamInfo<SuccessionRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(LaterDeathComparison, SaysWhoseEstateEachPartComesFrom) {
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(successions[0].tree), EstateFigures{1'200'000, 0, 0, 0, false});
    ASSERT_TRUE(comparison);
    const std::vector<ComparedPerson>& persons = comparison->persons;
    ASSERT_EQ(persons.size(), 3u);
    EXPECT_EQ(persons[1].key, "G1");
    EXPECT_EQ(persons[1].path, "children[0].laterDeath.children[0]");
    EXPECT_EQ(persons[1].statutoryBasis, "Oğlu mirasından (TMK 580/2): altsoy (TMK 495)");
    EXPECT_EQ(persons[1].hanafiReason,
              "Sonradan ölen Oğlu mirasından: Oğlu: asabe bi-nefsihî olarak "
              "ashâb-ı ferâizden kalanı alır. (Nisâ 4/11)");
    EXPECT_EQ(persons[1].hanafiAmount, 400'000);
    EXPECT_EQ(persons[1].statutoryAmount, 300'000);
    EXPECT_EQ(persons[0].statutoryBasis, "altsoy (TMK 495)");
    ASSERT_EQ(comparison->laterDeaths.size(), 1u);
    EXPECT_EQ(comparison->laterDeaths[0].passed.text(), "1/2");
    EXPECT_EQ(comparison->disposable.text(), "1/2");
}

TEST(LaterDeathComparison, LeavesOutOfTheTableOneWhoTakesNothingUnderHanafiLaw) {
    // The adopted son takes half by the Code and nothing by Hanafi law; his
    // widow takes from him only by the Code.
    const Refusable<FamilyComparison> comparison = compareFamily(
        treeOf(R"({"sex": "male", "children": [{"id": "D", "alive": true, "sex": "female"},
        {"id": "A", "alive": true, "sex": "male", "adopted": true,
         "laterDeath": {"deathDate": "2024-01-01", "spouse": {"id": "AW"}}}]})"),
        std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    EXPECT_FALSE(comparison->hanafi.successive);
    ASSERT_EQ(comparison->persons.size(), 2u);
    EXPECT_EQ(comparison->persons[0].hanafi.text(), "1");
    EXPECT_EQ(comparison->persons[1].key, "AW");
    EXPECT_EQ(comparison->persons[1].statutory.text(), "1/2");
    EXPECT_EQ(comparison->persons[1].hanafi.text(), "0");
    EXPECT_EQ(comparison->notes.back(), "Oğlu ilk terekeden pay almıyor; ölümü münâsahaya girmez.");
}

TEST(LaterDeathComparison, LeavesOutOfTheCodesPassingOneWhoTakesOnlyUnderHanafiLaw) {
    // The father takes a sixth beside the son under Hanafi law, nothing under
    // the Code; his sixth passes to his surviving son B, who excludes the
    // deceased's son S in the father's estate.
    const Refusable<FamilyComparison> comparison = compareFamily(
        treeOf(R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male"}],
        "father": {"id": "F", "alive": true, "laterDeath": {"deathDate": "2024-01-01",
            "children": [{"alive": false, "sex": "male", "children": [
                             {"id": "S", "alive": true, "sex": "male"}]},
                         {"id": "B", "alive": true, "sex": "male"}]}}})"),
        std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    ASSERT_EQ(comparison->persons.size(), 2u);
    EXPECT_EQ(comparison->persons[0].key, "S");
    EXPECT_EQ(comparison->persons[0].hanafi.text(), "5/6");
    EXPECT_EQ(comparison->persons[0].statutory.text(), "1");
    EXPECT_EQ(comparison->persons[1].key, "B");
    EXPECT_EQ(comparison->persons[1].hanafi.text(), "1/6");
    EXPECT_EQ(comparison->persons[1].statutory.text(), "0");
    EXPECT_EQ(comparison->persons[1].path, "father.laterDeath.children[1]");
    EXPECT_TRUE(comparison->laterDeaths.empty());
    EXPECT_NE(std::find(comparison->notes.begin(), comparison->notes.end(),
                        "Babası Medeni Kanun'a göre terekeden pay almadığından ölümü bu "
                        "paylaşımı değiştirmez."),
              comparison->notes.end());
}

// A share under one law is enough for a later death to be accepted, as the two tests above show.
// The brother is excluded by the son under both, so the whole comparison is refused, not just
// noted.
TEST(LaterDeathComparison, RefusesOneWhoTakesNothingUnderEitherLaw) {
    const Refusable<FamilyComparison> comparison = compareFamily(
        treeOf(R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male"}],
        "siblings": [{"id": "B", "alive": true, "sex": "male",
                      "laterDeath": {"deathDate": "2024-01-01"}}]})"),
        std::nullopt);
    ASSERT_FALSE(comparison);
    EXPECT_EQ(comparison.refusal().tree.code(), "NOT_HEIR");
    EXPECT_EQ(comparison.refusal().message, "siblings[0] ilk terekede mirasçı değil");
}

// The husband is also her uncle's son, and so two persons of the table: his
// parts add up, and the cousin's, who dies leaving him as his brother and a
// widow, come to them.
constexpr const char* husbandAndCousin =
    R"({"sex": "female", "spouse": {"id": "H", "sex": "male"%s}, "grandparents": {
        "paternalChildren": [{"alive": false, "sex": "male", "children": [
        {"id": "H", "alive": true, "sex": "male"}, {"id": "K", "alive": true, "sex": "male"%s}]}]}})";

std::string husbandAndCousinWith(const std::string& husbandsDeath,
                                 const std::string& cousinsDeath) {
    std::string tree = husbandAndCousin;
    tree.replace(tree.find("%s"), 2, husbandsDeath);
    tree.replace(tree.find("%s"), 2, cousinsDeath);
    return tree;
}

TEST(LaterDeathComparison, AddsThePartsOfOneOfTwoTies) {
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(husbandAndCousinWith("", R"(, "laterDeath": {"deathDate": "2024-01-01",
            "spouse": {"id": "KW"}, "siblings": [{"id": "H", "alive": true, "sex": "male"}]})")),
                      std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    // H: a half as husband and a quarter as cousin, and three quarters of K's
    // quarter as his brother; K's widow a quarter of it.
    ASSERT_EQ(comparison->persons.size(), 2u);
    EXPECT_EQ(comparison->persons[0].key, "H");
    EXPECT_EQ(comparison->persons[0].hanafi.text(), "15/16");
    EXPECT_EQ(comparison->persons[1].key, "KW");
    EXPECT_EQ(comparison->persons[1].hanafi.text(), "1/16");
}

TEST(LaterDeathComparison, PassesBothTiesOfOneWhoDiesLater) {
    // The husband dies leaving a son: his half as husband and his quarter as
    // the cousin pass to the son together.
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(husbandAndCousinWith(R"(, "laterDeath": {"deathDate": "2024-01-01",
            "children": [{"id": "HS", "alive": true, "sex": "male"}]})",
                                                  "")),
                      std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    ASSERT_EQ(comparison->persons.size(), 2u);
    EXPECT_EQ(comparison->persons[0].key, "HS");
    EXPECT_EQ(comparison->persons[0].hanafi.text(), "3/4");
    EXPECT_EQ(comparison->persons[1].key, "K");
    EXPECT_EQ(comparison->persons[1].hanafi.text(), "1/4");
}

// A later deceased whom nobody inherits but a spouse or the distant kindred
// is divided as a single death, and what he holds passes by that division.
struct ApartRow {
    const char* name;
    const char* tree;
    const char* hanafi; // "KEY share ..." in the comparison's order
};

void PrintTo(const ApartRow& row, std::ostream* out) {
    *out << row.name;
}

const ApartRow apartRows[] = {
    // The son's widow takes her quarter and the return: all he held.
    {"SonLeavesOnlyHisWidow",
     R"({"sex": "male", "spouse": {"id": "W"}, "children": [{"id": "S", "alive": true,
        "sex": "male", "laterDeath": {"deathDate": "2024-01-01", "spouse": {"id": "SW"}}}]})",
     "W 1/8 SW 7/8"},
    {"SonLeavesHisSistersSon",
     R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male",
        "laterDeath": {"deathDate": "2024-01-01", "siblings": [{"alive": false, "sex": "female",
        "children": [{"id": "N", "alive": true, "sex": "male"}]}]}},
        {"id": "D", "alive": true, "sex": "female"}]})",
     "D 1/3 N 2/3"},
    // His widow a quarter, his daughter's son and daughter the rest, two to one;
    // then the son's son dies leaving his brother: the table holds that death.
    {"BesideADeathTheTableHolds",
     R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male",
        "laterDeath": {"deathDate": "2024-01-01", "spouse": {"id": "SW"}, "children": [
        {"alive": false, "sex": "female", "children": [{"id": "DS", "alive": true, "sex": "male"},
        {"id": "DD", "alive": true, "sex": "female"}]}]}},
        {"id": "T", "alive": true, "sex": "male", "laterDeath": {"deathDate": "2024-02-01",
        "siblings": [{"id": "U", "alive": true, "sex": "male"}]}},
        {"id": "U", "alive": true, "sex": "male"}]})",
     "U 2/3 SW 1/12 DS 1/6 DD 1/12"},
    // The son's widow, who took all he held, dies leaving a son.
    {"HisWidowDiesToo",
     R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male",
        "laterDeath": {"deathDate": "2024-01-01", "spouse": {"id": "SW", "laterDeath": {
            "deathDate": "2024-02-01", "children": [{"id": "X", "alive": true,
            "sex": "male"}]}}}}]})",
     "X 1"},
    // The first estate goes to the husband and her sister's son; the nephew
    // dies leaving a son, who takes his half.
    {"OneOfTheDistantKindredOfTheFirstEstate",
     R"({"sex": "female", "spouse": {"id": "H"}, "siblings": [{"alive": false, "sex": "female",
        "children": [{"id": "N", "alive": true, "sex": "male", "laterDeath": {
            "deathDate": "2024-01-01", "children": [{"id": "NS", "alive": true,
            "sex": "male"}]}}]}]})",
     "H 1/2 NS 1/2"},
};

class LaterDeathApart : public testing::TestWithParam<ApartRow> {};

TEST_P(LaterDeathApart, PassesWhatHeHoldsByHisOwnDivision) {
    const ApartRow& row = GetParam();
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(row.tree), EstateFigures{1'200'000, 0, 0, 0, false});
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    std::string shares;
    Fraction total;
    Kurus amounts = 0;
    for (const ComparedPerson& person : comparison->persons) {
        if (!person.hanafi.isZero()) {
            shares += (shares.empty() ? "" : " ") + person.key + " " + person.hanafi.text();
        }
        total += person.hanafi;
        amounts += person.hanafiAmount.value_or(-1);
    }
    EXPECT_EQ(shares, row.hanafi);
    EXPECT_EQ(total.text(), "1");
    EXPECT_EQ(amounts, 1'200'000);
}

INSTANTIATE_TEST_SUITE_P(Deaths, LaterDeathApart, testing::ValuesIn(apartRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LaterDeathComparison, PassesOnTheCompositionsRefusal) {
    // Nobody survives the later deceased: the treasury would take his part.
    const Refusable<FamilyComparison> comparison = compareFamily(
        treeOf(R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male",
        "laterDeath": {"deathDate": "2024-01-01", "sex": "male", "siblings": [
            {"alive": false, "sex": "female"}]}},
        {"id": "D", "alive": true, "sex": "female"}]})"),
        std::nullopt);
    ASSERT_FALSE(comparison);
    EXPECT_EQ(comparison.refusal().source, ComparisonRefusal::Source::succession);
    EXPECT_EQ(comparison.refusal().succession.code, SuccessionCode::noHeirs);
    EXPECT_EQ(comparison.refusal().succession.problem, 2);
    EXPECT_EQ(comparison.refusal().message,
              "2. ölünün mirasçısı yok; bu sürümde münâsaha yapılamaz");
}

} // namespace
} // namespace harzel::family
