// SPDX-License-Identifier: GPL-3.0-or-later
// The worked cases of the textbooks: every step's figures and every living
// person's final amount over the combined base.
#include "SuccessionBuilders.h"
#include "harzel/Succession.h"
#include "harzel/SuccessionTexts.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <vector>

namespace harzel::test {
namespace {

struct StepFigures {
    std::int64_t portion, base, gcd;
    Relation relation;
    std::int64_t multiplierBefore, multiplierOwn, combinedBase;
};

struct WorkedCase {
    std::string name;
    SuccessionInput input;
    std::vector<std::int64_t> bases; // each problem's tashih
    std::vector<StepFigures> steps;
    std::map<std::string, std::int64_t> finalAmounts; // living persons with a part
    std::int64_t reducedBase;
};

// Test names show the row's name, not its bytes.
void PrintTo(const WorkedCase& row, std::ostream* out) {
    *out << row.name;
}

std::vector<WorkedCase> workedCases() {
    return {
        {"S01_sirajiyya_four_deaths",
         {{},
          {household({{"husband", 1}, {"daughters", 1}, {"mother", 1}}),
           death("1.husband.1", {{"wives", 1}, {"mother", 1}, {"father", 1}}),
           death("1.daughters.1", {{"sons", 2}, {"daughters", 1}, {"mothersMother", 1}},
                 {{"mothersMother.1", "1.mother.1"}}),
           death("1.mother.1", {{"husband", 1}, {"fullBrothers", 2}})}},
         {16, 4, 6, 4},
         {{4, 4, 4, Relation::istiqama, 1, 1, 16},
          {9, 6, 3, Relation::muwafaqa, 2, 3, 32},
          {9, 4, 1, Relation::mubayana, 4, 9, 128}},
         {{"2.wives.1", 8},
          {"2.mother.1", 8},
          {"2.father.1", 16},
          {"3.sons.1", 24},
          {"3.sons.2", 24},
          {"3.daughters.1", 12},
          {"4.husband.1", 18},
          {"4.fullBrothers.1", 9},
          {"4.fullBrothers.2", 9}},
         128},
        {"S02_son_dies_leaving_two_sons",
         {{}, {household({{"sons", 1}, {"daughters", 1}}), death("1.sons.1", {{"sons", 2}})}},
         {3, 2},
         {{2, 2, 2, Relation::istiqama, 1, 1, 3}},
         {{"1.daughters.1", 1}, {"2.sons.1", 1}, {"2.sons.2", 1}},
         3},
        {"S11_husband_dies_leaving_four_sons",
         {{},
          {household({{"husband", 1}, {"fullBrothers", 2}}), death("1.husband.1", {{"sons", 4}})}},
         {4, 4},
         {{2, 4, 2, Relation::muwafaqa, 2, 1, 8}},
         {{"1.fullBrothers.1", 2},
          {"1.fullBrothers.2", 2},
          {"2.sons.1", 1},
          {"2.sons.2", 1},
          {"2.sons.3", 1},
          {"2.sons.4", 1}},
         8},
        {"S14_husband_dies_leaving_five_sons",
         {{},
          {household({{"husband", 1}, {"maternalSiblings", 2}, {"asabe", 1}}, 3),
           death("1.husband.1", {{"sons", 5}})}},
         {6, 5},
         {{3, 5, 1, Relation::mubayana, 5, 3, 30}},
         {{"1.maternalSiblings.1", 5},
          {"1.maternalSiblings.2", 5},
          {"1.asabe.1", 5},
          {"2.sons.1", 3},
          {"2.sons.2", 3},
          {"2.sons.3", 3},
          {"2.sons.4", 3},
          {"2.sons.5", 3}},
         30},
        {"S28_one_of_two_wives_dies",
         {{},
          {household({{"wives", 2}, {"sons", 1}, {"daughters", 1}}),
           death("1.wives.2", {{"daughters", 1}, {"fullBrothers", 1}},
                 {{"daughters.1", "1.daughters.1"}})}},
         {48, 2},
         {{3, 2, 1, Relation::mubayana, 2, 3, 96}},
         {{"1.sons.1", 56}, {"1.daughters.1", 31}, {"1.wives.1", 6}, {"2.fullBrothers.1", 3}},
         96},
        // A man leaves a wife, a daughter and his son's son; the daughter dies
        // leaving her husband, her mother (his wife) and her full brother's
        // son (his grandson), the residuary: both of the first table add
        // their parts.
        {"residuary_of_a_later_death_known_from_the_first",
         {{},
          {household({{"wives", 1}, {"daughters", 1}, {"sonsSons", 1}}),
           death("1.daughters.1", {{"husband", 1}, {"mother", 1}, {"asabe", 1}},
                 {{"mother.1", "1.wives.1"}, {"asabe.1", "1.sonsSons.1"}}, 1)}},
         {8, 6},
         {{4, 6, 2, Relation::muwafaqa, 3, 2, 24}},
         {{"1.wives.1", 7}, {"1.sonsSons.1", 11}, {"2.husband.1", 6}},
         24},
        // The problem's base is the single division's tashih (father 1 + 2
        // beside the daughter: 6), the reduced result the least one (2).
        {"tashih_of_daughter_and_father",
         {{}, {household({{"daughters", 1}, {"father", 1}})}},
         {6},
         {},
         {{"1.daughters.1", 3}, {"1.father.1", 3}},
         2},
        // One report line standing for two classes gives each person its share.
        {"sons_daughters_and_their_nieces_share_one_line",
         {{},
          {household({{"daughters", 2},
                      {"sonsDaughters", 1},
                      {"sonsSonsDaughters", 1},
                      {"sonsSonsSons", 1}})}},
         {12},
         {},
         {{"1.daughters.1", 4},
          {"1.daughters.2", 4},
          {"1.sonsDaughters.1", 1},
          {"1.sonsSonsSons.1", 2},
          {"1.sonsSonsDaughters.1", 1}},
         12},
        // Ten sons; one dies leaving the other nine: the reduction gives back
        // the direct division among nine, with no special path.
        {"same_heirs_reduce_to_direct_division",
         {{},
          {household({{"sons", 10}}), death("1.sons.1", {{"fullBrothers", 9}},
                                            {{"fullBrothers.1", "1.sons.2"},
                                             {"fullBrothers.2", "1.sons.3"},
                                             {"fullBrothers.3", "1.sons.4"},
                                             {"fullBrothers.4", "1.sons.5"},
                                             {"fullBrothers.5", "1.sons.6"},
                                             {"fullBrothers.6", "1.sons.7"},
                                             {"fullBrothers.7", "1.sons.8"},
                                             {"fullBrothers.8", "1.sons.9"},
                                             {"fullBrothers.9", "1.sons.10"}})}},
         {10, 9},
         {{1, 9, 1, Relation::mubayana, 9, 1, 90}},
         {{"1.sons.2", 10},
          {"1.sons.3", 10},
          {"1.sons.4", 10},
          {"1.sons.5", 10},
          {"1.sons.6", 10},
          {"1.sons.7", 10},
          {"1.sons.8", 10},
          {"1.sons.9", 10},
          {"1.sons.10", 10}},
         9},
    };
}

class WorkedCaseTest : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCaseTest, GivesTheTextbookTable) {
    const WorkedCase& worked = GetParam();
    const SuccessionOutcome outcome = composeSuccession(worked.input);
    ASSERT_TRUE(outcome.ok()) << outcome.refusal().message;
    const SuccessionResult& result = outcome.result();

    ASSERT_EQ(result.problems.size(), worked.bases.size());
    for (std::size_t k = 0; k < worked.bases.size(); ++k) {
        EXPECT_EQ(result.problems[k].base, worked.bases[k]) << "problem " << k + 1;
    }
    ASSERT_EQ(result.steps.size(), worked.steps.size());
    for (std::size_t i = 0; i < worked.steps.size(); ++i) {
        SCOPED_TRACE(std::string("step of problem ").append(std::to_string(i + 2)));
        const StepFigures& expected = worked.steps[i];
        const SuccessionStep& step = result.steps[i];
        EXPECT_EQ(step.portion, expected.portion);
        EXPECT_EQ(step.base, expected.base);
        EXPECT_EQ(step.gcd, expected.gcd);
        EXPECT_EQ(step.relation, expected.relation);
        EXPECT_EQ(step.multiplierBefore, expected.multiplierBefore);
        EXPECT_EQ(step.multiplierOwn, expected.multiplierOwn);
        EXPECT_EQ(step.combinedBase, expected.combinedBase);
    }
    std::map<std::string, std::int64_t> amounts;
    for (int p = 0; p < static_cast<int>(result.persons.size()); ++p) {
        if (result.amount(p) > 0) {
            amounts[personId(result, p)] = result.amount(p);
        }
    }
    EXPECT_EQ(amounts, worked.finalAmounts);
    EXPECT_EQ(result.reducedBase(), worked.reducedBase);
}

INSTANTIATE_TEST_SUITE_P(Textbook, WorkedCaseTest, testing::ValuesIn(workedCases()),
                         [](const auto& info) { return info.param.name; });

TEST(WorkedCaseTest, LinkedGrandmotherAddsHerTwoParts) {
    // S01, column C3: the first deceased's mother is also the daughter's
    // grandmother: 3 × 2 + 1 × 3 = 9 of 32.
    SuccessionInput input;
    input.problems = {household({{"husband", 1}, {"daughters", 1}, {"mother", 1}}),
                      death("1.husband.1", {{"wives", 1}, {"mother", 1}, {"father", 1}}),
                      death("1.daughters.1", {{"sons", 2}, {"daughters", 1}, {"mothersMother", 1}},
                            {{"mothersMother.1", "1.mother.1"}})};
    const SuccessionOutcome outcome = composeSuccession(input);
    ASSERT_TRUE(outcome.ok());
    const SuccessionResult& result = outcome.result();
    const int grandmother =
        result.problems[2].entry(successionLineIndex("mothersMother"), 1).person;
    EXPECT_EQ(personId(result, grandmother), "1.mother.1");
    EXPECT_EQ(result.amount(grandmother), 9);
    EXPECT_EQ(result.combinedBase(), 32);
}

} // namespace
} // namespace harzel::test
