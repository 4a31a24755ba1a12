// SPDX-License-Identifier: GPL-3.0-or-later
// The distant kindred by tenzîl (the Shafi'i, Maliki and Hanbali schools):
// the spouse's full share first, each relative in the place of the heir
// through whom he is related, the nearest to that heir first; under the
// classical view the treasury instead.
#include "harzel/KinBySchool.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::testing {
namespace {

struct TenzilCase {
    const char* name;
    SchoolChoice choice;
    KinSpouse spouse;
    std::vector<KinEntry> kin;
    std::vector<std::string> shares; // per person, reduced: the spouse's first
    std::string treasury;
    std::vector<KinReason> reasons; // the relatives'
};

TEST(KinTenzil, EachRelativeTakesTheShareOfTheHeirHeStandsFor) {
    const std::vector<TenzilCase> cases = {
        {"a daughter's son and two full sister's daughters beside a widow",
         {School::hanbali},
         {.wives = 1},
         {{"daughter.son", "1"}, {"fullSister.daughter", "2"}},
         {"1/4", "3/8", "3/16"},
         "0",
         {KinReason::none, KinReason::none}},
        {"the paternal aunt as the father, the maternal uncle as the mother",
         {School::shafii},
         {},
         {{"father.fullSister", "1"}, {"mother.fullBrother", "1"}},
         {"2/3", "1/3"},
         "0",
         {KinReason::none, KinReason::none}},
        {"beside the daughter's daughter her own daughter is farther from the daughter",
         {School::maliki},
         {.husband = 1},
         {{"daughter.daughter", "1"}, {"daughter.daughter.daughter", "1"}},
         {"1/2", "1/2", "0"},
         "0",
         {KinReason::none, KinReason::nearerDegree}},
        {"the son's daughter's son as the son's daughter, completing the two thirds",
         {School::hanbali},
         {},
         {{"son.daughter.son", "1"}, {"paternalBrother.daughter", "1"}, {"daughter.son", "1"}},
         {"1/6", "1/3", "1/2"},
         "0",
         {KinReason::none, KinReason::none, KinReason::none}},
        {"the heir he stands for is excluded: the consanguine brother beside the full one",
         {School::hanbali},
         {},
         {{"fullBrother.daughter", "1"}, {"paternalBrother.daughter", "1"}},
         {"1", "0"},
         "0",
         {KinReason::none, KinReason::nearerClass}},
        {"the classical view: the kindred take nothing, the rest to the treasury",
         {School::maliki, true},
         {.wives = 1},
         {{"daughter.son", "1"}},
         {"1/4", "0"},
         "3/4",
         {KinReason::none}},
        {"with no relative the rest returns to the husband",
         {School::shafii},
         {.husband = 1},
         {},
         {"1"},
         "0",
         {}},
        {"with no relative, by the classical view, the rest goes to the treasury",
         {School::shafii, true},
         {.husband = 1},
         {},
         {"1/2"},
         "1/2",
         {}},
    };
    for (const TenzilCase& row : cases) {
        SCOPED_TRACE(row.name);
        SchoolDivision result;
        std::vector<CheckedKinEntry> checked;
        ASSERT_FALSE(
            divideDistantKindredBySchoolOrRefuse(row.spouse, row.kin, row.choice, result, checked));
        std::vector<std::string> shares;
        std::vector<KinReason> reasons;
        std::int64_t total = result.treasuryShare;
        for (const DivisionLine& line : result.division.lines()) {
            shares.push_back(reducedShareText(line.share, result.division.denominator));
            if (!line.heirs.kin.empty()) {
                reasons.push_back(line.kinReason);
            }
            total += line.share * line.count;
        }
        EXPECT_EQ(shares, row.shares);
        EXPECT_EQ(reducedShareText(result.treasuryShare, result.division.denominator),
                  row.treasury);
        EXPECT_EQ(reasons, row.reasons);
        EXPECT_EQ(total, result.division.denominator);
    }
}

} // namespace
} // namespace harzel::testing
