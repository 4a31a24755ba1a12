// SPDX-License-Identifier: GPL-3.0-or-later
// Every refusal with its code, the problem and entry at fault and the exact
// message, the first fault winning when an input has several.
#include "SuccessionBuilders.h"
#include "harzel/Succession.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace harzel::test {
namespace {

struct RefusedCase {
    std::string name;
    std::vector<SuccessionProblemInput> problems;
    SuccessionCode code;
    int problem;
    std::string entry;
    std::string message;
};

// Test names show the row's name, not its bytes.
void PrintTo(const RefusedCase& row, std::ostream* out) {
    *out << row.name;
}

SuccessionProblemInput withShapeFault(SuccessionProblemInput problem, std::string entry,
                                      std::string reason) {
    problem.shapeFault = ShapeFault{std::move(entry), std::move(reason)};
    return problem;
}

SuccessionProblemInput withCount(SuccessionProblemInput problem, std::string_view key,
                                 SuccessionCount count) {
    problem.counts[static_cast<std::size_t>(successionLineIndex(key))] = count;
    return problem;
}

// R06: eleven sons; each dies in turn leaving the others as full brothers.
std::vector<SuccessionProblemInput> elevenDeaths() {
    std::vector<SuccessionProblemInput> problems = {household({{"sons", 11}})};
    for (int i = 1; i <= 10; ++i) {
        SuccessionProblemInput problem = household({{"fullBrothers", 11 - i}});
        problem.deceased = std::string("1.sons.").append(std::to_string(i));
        problem.same.emplace();
        for (int m = 1; m <= 11 - i; ++m) {
            problem.same->push_back({std::string("fullBrothers.").append(std::to_string(m)),
                                     std::string("1.sons.").append(std::to_string(i + m))});
        }
        problems.push_back(problem);
    }
    return problems;
}

// A son and 98 daughters (base 100), then each time the first son of the last
// problem dies leaving 99 sons and 99 daughters (base 297, coprime to his
// portion): the combined base passes 2^63 − 1 at the 8th problem.
std::vector<SuccessionProblemInput> growingChain() {
    std::vector<SuccessionProblemInput> problems = {household({{"sons", 1}, {"daughters", 98}})};
    for (int k = 2; k <= 10; ++k) {
        problems.push_back(
            death(std::to_string(k - 1) + ".sons.1", {{"sons", 99}, {"daughters", 99}}));
    }
    return problems;
}

const SuccessionProblemInput sonAndDaughter = household({{"sons", 1}, {"daughters", 1}});

std::vector<RefusedCase> refusedCases() {
    return {
        {"no_problems", {}, SuccessionCode::noProblems, 0, "", "İlk ölünün mirasçılarını girin"},
        {"R06_too_many", elevenDeaths(), SuccessionCode::tooMany, 0, "",
         "En çok 10 ölüm girilebilir"},
        {"shape_fault_named_by_the_reader",
         {sonAndDaughter,
          withShapeFault(death("1.sons.1", {{"sons", 1}}), "heirs.cousins", "bilinmeyen sınıf")},
         SuccessionCode::badInput,
         2,
         "heirs.cousins",
         "2. mesele, \"heirs.cousins\": Geçersiz giriş: bilinmeyen sınıf"},
        {"deceased_on_the_first_problem",
         {death("1.sons.1", {{"sons", 1}})},
         SuccessionCode::badInput,
         1,
         "deceased",
         "1. mesele, \"deceased\": Geçersiz giriş: ilk ölünün meselesinde ölen kişi verilmez"},
        {"count_above_999",
         {household({{"sons", 1000}})},
         SuccessionCode::badInput,
         1,
         "heirs.sons",
         "1. mesele, \"heirs.sons\": Geçersiz giriş: kişi sayısı 0 ile 999 arasında bir tam "
         "sayı olmalı"},
        {"count_not_whole",
         {sonAndDaughter, withCount(death("1.sons.1", {}), "asabe", {0, false})},
         SuccessionCode::badInput,
         2,
         "asabeCount",
         "2. mesele, \"asabeCount\": Geçersiz giriş: kişi sayısı 0 ile 999 arasında bir tam "
         "sayı olmalı"},
        {"deceased_missing",
         {sonAndDaughter, household({{"sons", 1}})},
         SuccessionCode::badRef,
         2,
         "deceased",
         "2. mesele, \"deceased\": Böyle bir kişi yok: ölen kişi verilmedi"},
        {"deceased_index_above_count",
         {sonAndDaughter, death("1.sons.2", {{"sons", 1}})},
         SuccessionCode::badRef,
         2,
         "deceased",
         "2. mesele, \"deceased\": Böyle bir kişi yok: '1.sons.2'"},
        {"deceased_of_a_later_problem",
         {sonAndDaughter, death("2.sons.1", {{"sons", 1}})},
         SuccessionCode::badRef,
         2,
         "deceased",
         "2. mesele, \"deceased\": Böyle bir kişi yok: '2.sons.1'"},
        {"link_key_not_an_entry",
         {sonAndDaughter, death("1.sons.1", {{"mother", 1}}, {{"mother.2", "1.daughters.1"}})},
         SuccessionCode::badRef,
         2,
         "same.mother.2",
         "2. mesele, \"same.mother.2\": Böyle bir kişi yok: 'mother.2'"},
        {"R01_not_heir",
         {household({{"sons", 1}, {"sonsSons", 1}}), death("1.sonsSons.1", {{"sons", 1}})},
         SuccessionCode::notHeir,
         2,
         "deceased",
         "2. mesele, \"deceased\": M1 oğlunun oğlu 1/1 ilk terekeden pay almıyor; ölümü "
         "münâsahaya girmez"},
        {"R03_twice_through_a_link",
         {household({{"wives", 1}, {"sons", 2}}),
          death("1.wives.1", {{"sons", 2}}, {{"sons.1", "1.sons.1"}, {"sons.2", "1.sons.2"}}),
          death("2.sons.1", {{"sons", 1}}), death("1.sons.1", {{"sons", 1}})},
         SuccessionCode::twice,
         4,
         "deceased",
         "4. mesele, \"deceased\": M1 oğlu 1/2 daha önce öldü olarak girildi"},
        {"deceased_checked_before_counts",
         {sonAndDaughter, death("1.sons.5", {{"sons", 100}})},
         SuccessionCode::badRef,
         2,
         "deceased",
         "2. mesele, \"deceased\": Böyle bir kişi yok: '1.sons.5'"},
        {"earlier_problem_checked_before_later",
         {sonAndDaughter, death("1.sons.1", {{"sons", 1000}}), death("9.sons.1", {})},
         SuccessionCode::badInput,
         2,
         "heirs.sons",
         "2. mesele, \"heirs.sons\": Geçersiz giriş: kişi sayısı 0 ile 999 arasında bir tam "
         "sayı olmalı"},
        {"man_leaves_a_husband",
         {sonAndDaughter, death("1.sons.1", {{"husband", 1}, {"sons", 1}})},
         SuccessionCode::sex,
         2,
         "heirs.husband",
         "2. mesele, \"heirs.husband\": Erkek ölünün kocası olamaz"},
        {"woman_leaves_wives",
         {sonAndDaughter, death("1.daughters.1", {{"wives", 1}, {"sons", 1}})},
         SuccessionCode::sex,
         2,
         "heirs.wives",
         "2. mesele, \"heirs.wives\": Kadın ölünün karısı olamaz"},
        {"link_to_an_earlier_deceased",
         {household({{"sons", 2}, {"daughters", 1}}), death("1.sons.1", {{"sons", 1}}),
          death("1.sons.2", {{"fullBrothers", 1}}, {{"fullBrothers.1", "1.sons.1"}})},
         SuccessionCode::deadHeir,
         3,
         "same.fullBrothers.1",
         "3. mesele, \"same.fullBrothers.1\": M1 oğlu 1/2 bu ölümden önce öldü; mirasçı olamaz"},
        {"link_to_the_own_deceased",
         {sonAndDaughter,
          death("1.sons.1", {{"fullBrothers", 1}}, {{"fullBrothers.1", "1.sons.1"}})},
         SuccessionCode::deadHeir,
         2,
         "same.fullBrothers.1",
         "2. mesele, \"same.fullBrothers.1\": M1 oğlu 1/1 bu ölümden önce öldü; mirasçı olamaz"},
        {"R09_double_role_before_sex",
         {household({{"husband", 1}, {"sons", 1}, {"daughters", 1}}),
          death("1.sons.1", {{"father", 1}, {"fullSisters", 1}},
                {{"father.1", "1.husband.1"}, {"fullSisters.1", "1.husband.1"}})},
         SuccessionCode::doubleRole,
         2,
         "same.fullSisters.1",
         "2. mesele, \"same.fullSisters.1\": Aynı kişi bir meselede iki sınıfta olamaz"},
        {"link_across_sexes",
         {sonAndDaughter,
          death("1.sons.1", {{"fullBrothers", 1}}, {{"fullBrothers.1", "1.daughters.1"}})},
         SuccessionCode::sex,
         2,
         "same.fullBrothers.1",
         "2. mesele, \"same.fullBrothers.1\": M1 kızı 1/1 bu sınıfta olamaz"},
        {"household_refused_by_the_single_division",
         {household({{"husband", 1}, {"wives", 1}, {"sons", 1}})},
         SuccessionCode::household,
         1,
         "",
         "1. mesele: Zevc ile zevce birlikte yazılamaz"},
        {"R12_no_heirs",
         {sonAndDaughter, death("1.sons.1", {})},
         SuccessionCode::noHeirs,
         2,
         "",
         "2. ölünün mirasçısı yok; bu sürümde münâsaha yapılamaz"},
        {"overflow_at_the_eighth_problem", growingChain(), SuccessionCode::overflow, 8, "",
         "8. mesele: Sayılar çok büyüdü"},
    };
}

class RefusalTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusalTest, RefusesTheFirstFault) {
    const RefusedCase& refused = GetParam();
    SuccessionInput input;
    input.problems = refused.problems;
    const SuccessionOutcome outcome = composeSuccession(input);
    ASSERT_FALSE(outcome.ok());
    const SuccessionRefusal& refusal = outcome.refusal();
    EXPECT_EQ(successionCodeName(refusal.code), successionCodeName(refused.code));
    EXPECT_EQ(refusal.problem, refused.problem);
    EXPECT_EQ(refusal.entry, refused.entry);
    EXPECT_EQ(refusal.message, refused.message);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusalTest, testing::ValuesIn(refusedCases()),
                         [](const auto& info) { return info.param.name; });

TEST(RefusalTest, DocumentFaultComesFirst) {
    SuccessionInput input;
    input.documentFault = ShapeFault{"problems", "\"problems\" bir dizi olmalı"};
    const SuccessionOutcome outcome = composeSuccession(input);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal().code, SuccessionCode::badInput);
    EXPECT_EQ(outcome.refusal().message, "Geçersiz giriş: \"problems\" bir dizi olmalı");
}

TEST(RefusalTest, ChainJustBelowTheLimitIsExact) {
    SuccessionInput input;
    input.problems = growingChain();
    input.problems.resize(7);
    const SuccessionOutcome outcome = composeSuccession(input);
    ASSERT_TRUE(outcome.ok()) << outcome.refusal().message;
    // 100 · 297^6
    EXPECT_EQ(outcome.result().combinedBase(), 68'633'902'891'332'900);
}

TEST(SuccessionCodeTest, NamesEveryCode) {
    const std::vector<std::string_view> names = {
        "no_problems", "too_many",    "bad_input", "bad_ref",   "twice",    "not_heir",
        "dead_heir",   "double_role", "sex",       "household", "no_heirs", "overflow"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(successionCodeName(static_cast<SuccessionCode>(i)), names[i]);
    }
}

} // namespace
} // namespace harzel::test
