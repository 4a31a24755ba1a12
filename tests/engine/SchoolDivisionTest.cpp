// SPDX-License-Identifier: GPL-3.0-or-later
// One household divided by each Sunni school: the worked cases of Zayd's
// grandfather beside siblings, the akdariyya, the mushtaraka, the
// grandmothers, and the classical view's treasury; and over random
// households, the four schools dividing alike wherever no school parts.
#include "harzel/SchoolDivision.h"

#include "HeirFixtures.h"
#include "harzel/Explanation.h"
#include "harzel/SchoolComparison.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <string>

namespace harzel::testing {
namespace {

// Each class's share per person of the whole estate, reduced ("1/3"), its
// lines added together (the father's sixth and residue); "treasury" for what
// goes to the treasury.
using Shares = std::map<std::string, std::string>;

std::int64_t totalOf(const SchoolDivision& result) {
    std::int64_t total = result.treasuryShare;
    for (const DivisionLine& line : result.division.lines()) {
        total += line.share * line.count;
    }
    return total;
}

Shares sharesOf(const SchoolDivision& result) {
    std::map<std::string, std::int64_t> perHead;
    for (const DivisionLine& line : result.division.lines()) {
        for (int i = 0; i < heirClassCount; ++i) {
            if (line.heirs.contains(i)) {
                perHead[std::string(heirClasses[static_cast<std::size_t>(i)].countName)] +=
                    line.share;
            }
        }
    }
    if (result.treasuryShare != 0) {
        perHead["treasury"] = result.treasuryShare;
    }
    Shares shares;
    for (const auto& [name, share] : perHead) {
        shares[name] = reducedShareText(share, result.division.denominator);
    }
    return shares;
}

SchoolDivision divide(const Heirs& heirs, SchoolChoice choice) {
    CalculationState state;
    SchoolDivision result;
    const CalculationResult calculation =
        divideBySchool(state, entriesOf(heirs), {}, choice, result);
    EXPECT_FALSE(calculation.refusal);
    EXPECT_EQ(calculation.outcome, Outcome::settled);
    return result;
}

struct SchoolCase {
    const char* name;
    Heirs heirs;
    Shares shares;
    bool awl = false;
    bool classical = false;
};

void checkSchool(School school, const std::vector<SchoolCase>& cases) {
    for (const SchoolCase& row : cases) {
        SCOPED_TRACE(std::string(schoolCode(school)) + ": " + row.name);
        const SchoolDivision result = divide(row.heirs, {school, row.classical});
        EXPECT_EQ(sharesOf(result), row.shares);
        EXPECT_EQ(result.division.awlApplied, row.awl);
        EXPECT_EQ(totalOf(result), result.division.denominator);
    }
}

// The cases in which the three schools of Zayd agree.
const std::vector<SchoolCase> zaydCases = {
    {"grandfather and a full brother: a half each",
     {{"fathersFather", "1"}, {"fullBrothers", "1"}},
     {{"fathersFather", "1/2"}, {"fullBrothers", "1/2"}}},
    {"grandfather and two full brothers: a third each by mukaseme",
     {{"fathersFather", "1"}, {"fullBrothers", "2"}},
     {{"fathersFather", "1/3"}, {"fullBrothers", "1/3"}}},
    {"grandfather and a full sister: two thirds and a third",
     {{"fathersFather", "1"}, {"fullSisters", "1"}},
     {{"fathersFather", "2/3"}, {"fullSisters", "1/3"}}},
    {"grandfather, mother and a full brother: a third each",
     {{"fathersFather", "1"}, {"mother", "1"}, {"fullBrothers", "1"}},
     {{"fathersFather", "1/3"}, {"mother", "1/3"}, {"fullBrothers", "1/3"}}},
    {"grandfather and three full brothers: a third of the estate beats mukaseme",
     {{"fathersFather", "1"}, {"fullBrothers", "3"}},
     {{"fathersFather", "1/3"}, {"fullBrothers", "2/9"}}},
    {"mother, grandfather and three full brothers: a third of what is left",
     {{"fathersFather", "1"}, {"mother", "1"}, {"fullBrothers", "3"}},
     {{"fathersFather", "5/18"}, {"mother", "1/6"}, {"fullBrothers", "5/27"}}},
    {"husband, two daughters, grandfather, brother: a sixth with 'awl, the brother nothing",
     {{"husband", "1"}, {"daughters", "2"}, {"fathersFather", "1"}, {"fullBrothers", "1"}},
     {{"husband", "3/13"}, {"daughters", "4/13"}, {"fathersFather", "2/13"}},
     true},
    {"mu'adde: the full sister takes back her half from the consanguine brother",
     {{"fathersFather", "1"}, {"fullSisters", "1"}, {"paternalBrothers", "1"}},
     {{"fathersFather", "2/5"}, {"fullSisters", "1/2"}, {"paternalBrothers", "1/10"}}},
    {"mu'adde: a full brother takes back all that the consanguine received",
     {{"fathersFather", "1"}, {"fullBrothers", "1"}, {"paternalBrothers", "1"}},
     {{"fathersFather", "1/3"}, {"fullBrothers", "2/3"}}},
    {"Zayd's mukhtasara: mother, grandfather, full sister, consanguine brother and sister (54)",
     {{"mother", "1"},
      {"fathersFather", "1"},
      {"fullSisters", "1"},
      {"paternalBrothers", "1"},
      {"paternalSisters", "1"}},
     {{"mother", "1/6"},
      {"fathersFather", "5/18"},
      {"fullSisters", "1/2"},
      {"paternalBrothers", "1/27"},
      {"paternalSisters", "1/54"}}},
    {"Zayd's tis'iniyya: the same with two consanguine brothers (90)",
     {{"mother", "1"},
      {"fathersFather", "1"},
      {"fullSisters", "1"},
      {"paternalBrothers", "2"},
      {"paternalSisters", "1"}},
     {{"mother", "1/6"},
      {"fathersFather", "5/18"},
      {"fullSisters", "1/2"},
      {"paternalBrothers", "1/45"},
      {"paternalSisters", "1/90"}}},
    {"akdariyya: 'awl to 9, the grandfather and the sister pool 2 : 1, corrected to 27",
     {{"husband", "1"}, {"mother", "1"}, {"fathersFather", "1"}, {"fullSisters", "1"}},
     {{"husband", "1/3"}, {"mother", "2/9"}, {"fathersFather", "8/27"}, {"fullSisters", "4/27"}},
     true},
    {"a daughter, a grandfather and a full sister: mukaseme of what the daughter leaves",
     {{"daughters", "1"}, {"fathersFather", "1"}, {"fullSisters", "1"}},
     {{"daughters", "1/2"}, {"fathersFather", "1/3"}, {"fullSisters", "1/6"}}},
};

std::vector<SchoolCase> withRows(std::vector<SchoolCase> rows,
                                 const std::vector<SchoolCase>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

TEST(SchoolDivision, HanafiGrandfatherExcludesTheSiblingsAndTheSisterOfTheAkdariyya) {
    checkSchool(
        School::hanafi,
        {
            {"grandfather and a full brother",
             {{"fathersFather", "1"}, {"fullBrothers", "1"}},
             {{"fathersFather", "1"}}},
            {"akdariyya: the sister excluded",
             {{"husband", "1"}, {"mother", "1"}, {"fathersFather", "1"}, {"fullSisters", "1"}},
             {{"husband", "1/2"}, {"mother", "1/3"}, {"fathersFather", "1/6"}}},
            {"mushtaraka: the full brother takes nothing",
             {{"husband", "1"}, {"mother", "1"}, {"maternalSiblings", "2"}, {"fullBrothers", "1"}},
             {{"husband", "1/2"}, {"mother", "1/6"}, {"maternalSiblings", "1/6"}}},
            {"the father excludes his mother",
             {{"father", "1"}, {"fathersMother", "1"}},
             {{"father", "1"}}},
            {"a daughter alone takes the whole by radd",
             {{"daughters", "1"}},
             {{"daughters", "1"}}},
        });
}

TEST(SchoolDivision, ShafiiFollowsZaydSharesTheThirdAndLetsTheGrandmothersShare) {
    checkSchool(
        School::shafii,
        withRows(
            zaydCases,
            {
                {"mushtaraka: the full brother shares the uterine third per head",
                 {{"husband", "1"},
                  {"mother", "1"},
                  {"maternalSiblings", "2"},
                  {"fullBrothers", "1"}},
                 {{"husband", "1/2"},
                  {"mother", "1/6"},
                  {"maternalSiblings", "1/9"},
                  {"fullBrothers", "1/9"}}},
                {"mushtaraka with a full sister beside the brother, a grandmother for the mother",
                 {{"husband", "1"},
                  {"mothersMother", "1"},
                  {"maternalSiblings", "2"},
                  {"fullBrothers", "1"},
                  {"fullSisters", "1"}},
                 {{"husband", "1/2"},
                  {"mothersMother", "1/6"},
                  {"maternalSiblings", "1/12"},
                  {"fullBrothers", "1/12"},
                  {"fullSisters", "1/12"}}},
                {"the father's mother does not exclude the mother's mother's mother",
                 {{"sons", "1"}, {"fathersMother", "1"}, {"mothersMothersMother", "1"}},
                 {{"sons", "5/6"}, {"fathersMother", "1/12"}, {"mothersMothersMother", "1/12"}}},
                {"excluded by the father, his mother excludes nobody",
                 {{"father", "1"}, {"fathersMother", "1"}, {"mothersMothersMother", "1"}},
                 {{"father", "5/6"}, {"mothersMothersMother", "1/6"}}},
                {"the later view: a daughter takes the whole by radd",
                 {{"daughters", "1"}},
                 {{"daughters", "1"}}},
                {"the classical view: what the daughter and the mother leave goes to the treasury",
                 {{"daughters", "1"}, {"mother", "1"}},
                 {{"daughters", "1/2"}, {"mother", "1/6"}, {"treasury", "1/3"}},
                 false,
                 true},
            }));
}

TEST(SchoolDivision, MalikiFollowsZaydAndLeavesTheFathersFathersMotherOut) {
    checkSchool(
        School::maliki,
        withRows(zaydCases,
                 {
                     {"mushtaraka: the full brother shares the uterine third per head",
                      {{"husband", "1"},
                       {"mother", "1"},
                       {"maternalSiblings", "2"},
                       {"fullBrothers", "1"}},
                      {{"husband", "1/2"},
                       {"mother", "1/6"},
                       {"maternalSiblings", "1/9"},
                       {"fullBrothers", "1/9"}}},
                     {"the father's father's mother does not inherit",
                      {{"sons", "1"}, {"fathersFathersMother", "1"}},
                      {{"sons", "1"}}},
                     {"beside her the father's mother's mother takes the whole sixth",
                      {{"sons", "1"}, {"fathersFathersMother", "1"}, {"fathersMothersMother", "1"}},
                      {{"sons", "5/6"}, {"fathersMothersMother", "1/6"}}},
                     {"the classical view: the surplus to the treasury, beside the husband too",
                      {{"husband", "1"}, {"daughters", "1"}},
                      {{"husband", "1/4"}, {"daughters", "1/2"}, {"treasury", "1/4"}},
                      false,
                      true},
                 }));
}

TEST(
    SchoolDivision,
    HanbaliFollowsZaydExcludesTheFullBrothersOfTheMushtarakaAndTheGrandmotherInheritsBesideHerSon) {
    checkSchool(
        School::hanbali,
        withRows(zaydCases,
                 {
                     {"mushtaraka: the full brother takes nothing",
                      {{"husband", "1"},
                       {"mother", "1"},
                       {"maternalSiblings", "2"},
                       {"fullBrothers", "1"}},
                      {{"husband", "1/2"}, {"mother", "1/6"}, {"maternalSiblings", "1/6"}}},
                     {"the father's mother inherits beside the father",
                      {{"father", "1"}, {"fathersMother", "1"}},
                      {{"father", "5/6"}, {"fathersMother", "1/6"}}},
                     {"and she, the nearer, excludes the mother's mother's mother",
                      {{"father", "1"}, {"fathersMother", "1"}, {"mothersMothersMother", "1"}},
                      {{"father", "5/6"}, {"fathersMother", "1/6"}}},
                     {"the classical view is the Maliki and Shafi'i one: radd",
                      {{"daughters", "1"}, {"mother", "1"}},
                      {{"daughters", "3/4"}, {"mother", "1/4"}},
                      false,
                      true},
                 }));
}

// A grandmother the school does not count, beside nobody but a spouse:
// the estate is the distant kindred's, as with the spouse entered alone,
// and the Maliki school never counts the father's father's mother.
TEST(SchoolDivision, AGrandmotherTheSchoolLeavesOutBesideASpouseGoesToTheDistantKindred) {
    for (const bool classical : {false, true}) {
        for (const char* spouse : {"husband", "wives"}) {
            SCOPED_TRACE(std::string(spouse) + (classical ? " classical" : ""));
            CalculationState state;
            SchoolDivision result;
            const CalculationResult calculation =
                divideBySchool(state, entriesOf({{spouse, "1"}, {"fathersFathersMother", "1"}}), {},
                               {School::maliki, classical}, result);
            EXPECT_FALSE(calculation.refusal);
            EXPECT_EQ(calculation.outcome, Outcome::distantKindred);
            EXPECT_EQ(result.outcome, Outcome::distantKindred);
        }
    }
}

TEST(SchoolDivision, NotesNameTheRuleOfEveryLineTheSchoolChanges) {
    const SchoolDivision result =
        divide({{"fathersFather", "1"}, {"fullBrothers", "3"}, {"mother", "1"}}, {School::shafii});
    const SchoolNote* grandfather =
        result.noteFor({.entryClasses = 1u << heirClassIndex("fathersFather")});
    ASSERT_NE(grandfather, nullptr);
    EXPECT_EQ(grandfather->point, SchoolPoint::grandfatherThirdOfRemainder);
    const SchoolNote* brothers =
        result.noteFor({.entryClasses = 1u << heirClassIndex("fullBrothers")});
    ASSERT_NE(brothers, nullptr);
    EXPECT_EQ(brothers->point, SchoolPoint::siblingsBesideGrandfather);
    EXPECT_EQ(result.noteFor({.entryClasses = 1u << heirClassIndex("mother")}), nullptr);
}

std::string describe(const HeirEntries& entries) {
    std::string all;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] != "0") {
            all += " " + std::string(heirClasses[i].countName) + "=" + entries[i];
        }
    }
    return all;
}

TEST(SchoolDivision, SideBySideMarksTheRowsWhereTheSchoolsPartWithTheRule) {
    const Heirs heirs = {
        {"husband", "1"}, {"mother", "1"}, {"maternalSiblings", "2"}, {"fullBrothers", "1"}};
    std::array<SchoolDivision, schoolCount> divisions;
    for (std::size_t s = 0; s < schoolCount; ++s) {
        divisions[s] = divide(heirs, {allSchools[s]});
    }
    std::vector<ComparedHeir> compared;
    for (const auto& [name, count] : heirs) {
        compared.push_back({{.entryClasses = 1u << heirClassIndex(name)}, std::stoi(count)});
    }
    const SchoolComparison comparison = compareSchools(divisions, compared);
    ASSERT_EQ(comparison.rows.size(), 4u);
    std::vector<bool> differs;
    for (const SchoolRow& row : comparison.rows) {
        differs.push_back(row.differs);
    }
    EXPECT_EQ(differs, (std::vector<bool>{false, false, true, true}));
    const SchoolRow& brother = comparison.rows[3];
    EXPECT_EQ(brother.shares[0].share, 0);
    EXPECT_EQ(reducedShareText(brother.shares[1].share, brother.shares[1].denominator), "1/9");
    EXPECT_EQ(brother.rules[1], SchoolPoint::mushtaraka);
    EXPECT_EQ(brother.rules[2], SchoolPoint::mushtaraka);
    EXPECT_EQ(brother.rules[3], std::nullopt);
    EXPECT_FALSE(comparison.treasury.differs);
}

// No grandfather beside full or consanguine siblings, no mushtaraka, no
// grandmother of the kinds the schools part on, no treasury: the division
// schools.md calls the same in all four.
bool noSchoolParts(const HeirEntries& e) {
    const auto has = [&](const char* name) {
        return e[static_cast<std::size_t>(heirClassIndex(name))] != "0";
    };
    const bool grandfather = has("fathersFather") || has("fathersFathersFather");
    const bool siblings = has("fullBrothers") || has("fullSisters") || has("paternalBrothers") ||
                          has("paternalSisters");
    const bool paternalGrandmother =
        has("fathersMother") || has("fathersMothersMother") || has("fathersFathersMother");
    return !(grandfather && siblings) && !(has("fullBrothers") && has("maternalSiblings")) &&
           !has("fathersFathersMother") &&
           !((has("father") || has("fathersFather")) && paternalGrandmother) &&
           !(has("fathersMother") && has("mothersMothersMother"));
}

TEST(SchoolDivision, FourSchoolsDivideAlikeWhereNoSchoolParts) {
    std::mt19937 random(20240104);
    int compared = 0;
    for (int household = 0; household < 4000; ++household) {
        HeirEntries entries = emptyEntries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int most =
                heirClasses[i].mostPersons == anyNumber ? 3 : heirClasses[i].mostPersons;
            if (std::uniform_int_distribution(0, 3)(random) == 0) {
                entries[i] =
                    std::to_string(std::uniform_int_distribution(1, std::min(most, 3))(random));
            }
        }
        if (entries[static_cast<std::size_t>(heirClassIndex("husband"))] != "0") {
            entries[static_cast<std::size_t>(heirClassIndex("wives"))] = "0";
        }
        if (!noSchoolParts(entries)) {
            continue;
        }
        CalculationState state;
        SchoolDivision hanafi;
        if (divideBySchool(state, entries, {}, {}, hanafi).outcome != Outcome::settled) {
            continue;
        }
        ++compared;
        for (const School school : {School::shafii, School::maliki, School::hanbali}) {
            SchoolDivision other;
            divideBySchool(state, entries, {}, {school}, other);
            SCOPED_TRACE(std::string(schoolCode(school)) + describe(entries));
            ASSERT_EQ(other.division.denominator, hanafi.division.denominator);
            ASSERT_EQ(sharesOf(other), sharesOf(hanafi));
            ASSERT_EQ(other.notes.size(), 0u);
            ASSERT_EQ(totalOf(other), other.division.denominator);
        }
    }
    EXPECT_GT(compared, 1000);
}

// Wherever the schools part, each division still gives out the whole estate.
TEST(SchoolDivision, EveryDivisionOfEverySchoolGivesOutTheWholeEstate) {
    std::mt19937 random(1407);
    for (int household = 0; household < 3000; ++household) {
        HeirEntries entries = emptyEntries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int most =
                heirClasses[i].mostPersons == anyNumber ? 3 : heirClasses[i].mostPersons;
            if (std::uniform_int_distribution(0, 2)(random) == 0) {
                entries[i] =
                    std::to_string(std::uniform_int_distribution(1, std::min(most, 3))(random));
            }
        }
        if (entries[static_cast<std::size_t>(heirClassIndex("husband"))] != "0") {
            entries[static_cast<std::size_t>(heirClassIndex("wives"))] = "0";
        }
        for (const School school : allSchools) {
            for (const bool classical : {false, true}) {
                CalculationState state;
                SchoolDivision result;
                if (divideBySchool(state, entries, {}, {school, classical}, result).outcome !=
                    Outcome::settled) {
                    continue;
                }
                SCOPED_TRACE(std::string(schoolCode(school)) + describe(entries));
                ASSERT_EQ(totalOf(result), result.division.denominator);
                // Every entered class keeps a decision that can be explained.
                ASSERT_NO_THROW(explain(state));
                for (const DivisionLine& line : result.division.lines()) {
                    ASSERT_GE(line.share, 0);
                    ASSERT_FALSE(line.heirs.empty()) << line.label;
                }
            }
        }
    }
}

} // namespace
} // namespace harzel::testing
