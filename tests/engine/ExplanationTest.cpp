// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Explanation.h"

#include "HeirFixtures.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/ExplanationInvariants.h"
#include "harzel/Invariants.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace harzel::testing {
namespace {

// A record as "class status [fraction] [by a,b]", the way a reader checks it
// against a ferâiz text.
std::string describe(const ExplanationRecord& record) {
    // The record stores a reason, and both the status and the fraction are looked up from it. Two
    // reasons with the same status and fraction therefore read alike here unless their class sets
    // differ; the sentence tests further down tell such reasons apart.
    std::string text(record.heirName);
    text.append(" ").append(statusCode(statusOf(record.reason)));
    // Residuary, excluded and nothing-left records have no fixed share, so their fraction is empty
    // and the word is left out: "sons residuary-by-himself" beside "husband sharer 1/4 by sons".
    // Without this test such lines would end in a stray blank and match no expected row.
    if (const std::string_view fraction = fractionOf(record.reason); !fraction.empty()) {
        text.append(" ").append(fraction);
    }
    // Starts as " by " and turns into "," after the first name, so a record that names nobody gets
    // no " by " at all, and two names give "by daughters,sonsSonsDaughters".
    const char* separator = " by ";
    // Walks the classes by their enum value, so the names come out in class order however the set
    // was put together. Expected rows must list them in that order, as in "mother sharer 1/6 by
    // daughters,fullBrothers,fullSisters". The cast relies on the Heir values running from 0 to
    // heirClassCount - 1 without gaps.
    for (int i = 0; i < heirClassCount; ++i) {
        // The set is a bit mask with the classes as bits; a nonzero intersection means this class
        // is one of those that led to the decision.
        if ((record.by & heirSet(static_cast<Heir>(i))) != 0) {
            text.append(separator).append(heirClasses[static_cast<std::size_t>(i)].countName);
            separator = ",";
        }
    }
    return text;
}

// One row of the tables: what is entered and what the explanation must then say. The rows list
// heirs in whatever order suits the case, but the expected records follow the engine's reading
// order. FullSistersTwoThirdsExcludePaternalSisters, for instance, enters the wife last and
// expects her first.
struct Household {
    std::string name; // unique, a valid test name
    // Class name and number of persons, both as text, in the form the entries take. A class that
    // is left out must not show up among the expected records.
    Heirs heirs;
    // Compared as a whole vector, so a missing, additional or reordered record fails the row just
    // as a wrong word does.
    std::vector<std::string> records;
    // Looked at when the entered heirs include no residuary heir; otherwise divide() does not use
    // it. Left empty, the question is answered with nobody.
    std::optional<int> distantClass = std::nullopt; // answered with a count of 2
};

// GoogleTest finds this overload by argument-dependent lookup and prints the household's name with
// a failing parameter instead of a dump of its bytes. It has to stay in the namespace of Household
// to be found.
void PrintTo(const Household& household, std::ostream* out) {
    *out << household.name;
}

// The same case at two moments, because the explanation is built from the settled state while the
// checker compares it with the state before settlement too. The first one already contains the
// answer about a distant residuary heir.
struct Divided {
    CalculationState classified;
    CalculationState settled;
};

// Takes a household through the engine in the order the steps depend on: classify, answer the
// residuary question if it arises, then settle. The other tests get their states from here, except
// the two random ones, which repeat the same order themselves.
Divided divide(const Heirs& heirs, std::optional<int> distantClass = std::nullopt) {
    Divided divided;
    classifyHeirs(divided.classified, entriesOf(heirs));
    // The question arises only for some households. Daughter, mother and husband leave no
    // residuary heir, so it is asked; with a son present the state goes on to settlement
    // untouched.
    if (residuaryMissing(divided.classified)) {
        // The test is whether a class was given, not what its number is: with a class the answer
        // is two persons of it, without one it is "0" persons and no class. The second form is
        // what lets the Radd row keep its surplus for the sharers.
        takeResiduaryAnswer(divided.classified, distantClass ? "2" : "0", distantClass);
    }
    // Copied after the answer and before settling, since settleForReport works on the state in
    // place. Copying earlier would give the checker a state that lacks the distant heir.
    divided.settled = divided.classified;
    settleForReport(divided.settled);
    return divided;
}

// Keeps the order of the records, which the tables check along with the words. Notes on the whole
// case are not included, so a table row says nothing about them; the ExplanationText tests and the
// refill test cover those.
std::vector<std::string> describeAll(const Explanation& explanation) {
    std::vector<std::string> records;
    for (const ExplanationRecord& record : explanation.records()) {
        records.push_back(describe(record));
    }
    return records;
}

// Holds no state of its own; the household arrives as the parameter. The suites below share the
// one test body and differ in their prefix, and the lambda at the end of a suite makes the
// household's name the last part of the test name, so a failing rule can be run alone by filter.
class ExplanationTable : public ::testing::TestWithParam<Household> {};

// Each entered class, in reading order, with the decision the engine took
// for it; and the explanation agrees with the division.
TEST_P(ExplanationTable, ExplainsEveryEnteredClass) {
    const Household& household = GetParam();
    const Divided divided = divide(household.heirs, household.distantClass);
    // EXPECT rather than ASSERT, so that a row with wrong wording still goes on to the consistency
    // check and both results are reported.
    EXPECT_EQ(describeAll(explain(divided.settled)), household.records);
    // An empty optional means that no disagreement was found; otherwise the failure output shows
    // the sentence that describes it. This catches a table row that was adjusted to an explanation
    // which does not fit the shares.
    EXPECT_EQ(brokenExplanation(divided.classified, divided.settled), std::nullopt);
}

// Every row of the classification's exclusion table.
INSTANTIATE_TEST_SUITE_P(
    Exclusions, ExplanationTable,
    ::testing::Values(
        Household{"SonExcludesGrandchildrenAndSiblings",
                  {{"sons", "1"},
                   {"sonsSons", "2"},
                   {"sonsDaughters", "1"},
                   {"sonsSonsSons", "1"},
                   {"sonsSonsDaughters", "1"},
                   {"fullBrothers", "1"},
                   {"maternalSiblings", "1"}},
                  {"sons residuary-by-himself", "sonsSons excluded by sons",
                   "sonsDaughters excluded by sons", "sonsSonsSons excluded by sons",
                   "sonsSonsDaughters excluded by sons", "fullBrothers excluded by sons",
                   "maternalSiblings excluded by sons"}},
        Household{"SonsSonExcludesLowerAndSiblings",
                  {{"sonsSons", "1"},
                   {"sonsSonsSons", "1"},
                   {"sonsSonsDaughters", "2"},
                   {"fullSisters", "1"}},
                  {"sonsSons residuary-by-himself", "sonsSonsSons excluded by sonsSons",
                   "sonsSonsDaughters excluded by sonsSons", "fullSisters excluded by sonsSons"}},
        Household{
            "SonsSonsSonExcludesSiblings",
            {{"sonsSonsSons", "1"}, {"paternalBrothers", "3"}},
            {"sonsSonsSons residuary-by-himself", "paternalBrothers excluded by sonsSonsSons"}},
        Household{"FatherExcludesHisLineSiblingsAndHisSideGrandmothers",
                  {{"father", "1"},
                   {"fathersFather", "1"},
                   {"fathersFathersFather", "1"},
                   {"fullBrothers", "2"},
                   {"mothersMother", "1"},
                   {"fathersMother", "1"},
                   {"mothersMothersMother", "1"},
                   {"fathersMothersMother", "1"},
                   {"fathersFathersMother", "1"}},
                  {"father residuary-by-himself", "fathersFather excluded by father",
                   "fathersFathersFather excluded by father", "fullBrothers excluded by father",
                   "mothersMother sharer 1/6", "fathersMother excluded by father",
                   "mothersMothersMother excluded by mothersMother",
                   "fathersMothersMother excluded by father",
                   "fathersFathersMother excluded by father"}},
        Household{
            "GrandfatherExcludesHisFatherAndSiblings",
            {{"fathersFather", "1"},
             {"fathersFathersFather", "1"},
             {"fullSisters", "1"},
             {"paternalSisters", "1"}},
            {"fathersFather residuary-by-himself", "fathersFathersFather excluded by fathersFather",
             "fullSisters excluded by fathersFather", "paternalSisters excluded by fathersFather"}},
        Household{"GreatGrandfatherExcludesSiblings",
                  {{"fathersFathersFather", "1"}, {"maternalSiblings", "2"}},
                  {"fathersFathersFather residuary-by-himself",
                   "maternalSiblings excluded by fathersFathersFather"}},
        Household{"MotherExcludesEveryGrandmother",
                  {{"mother", "1"},
                   {"mothersMother", "1"},
                   {"fathersMother", "1"},
                   {"mothersMothersMother", "1"},
                   {"fathersMothersMother", "1"},
                   {"fathersFathersMother", "1"}},
                  {"mother sharer 1/3", "mothersMother excluded by mother",
                   "fathersMother excluded by mother", "mothersMothersMother excluded by mother",
                   "fathersMothersMother excluded by mother",
                   "fathersFathersMother excluded by mother"}},
        Household{"FullBrotherExcludesPaternalSiblings",
                  {{"fullBrothers", "1"}, {"paternalBrothers", "1"}, {"paternalSisters", "2"}},
                  {"fullBrothers residuary-by-himself", "paternalBrothers excluded by fullBrothers",
                   "paternalSisters excluded by fullBrothers"}}),
    [](const auto& info) { return info.param.name; });

// The female descendants' two thirds runs through these rows. One daughter takes 1/2, and the
// son's daughters complete it with 1/6, since 3/6 + 1/6 = 4/6. Two daughters use it up, so a son's
// daughter is excluded, unless a male of her own or a lower degree makes her residuary. The same
// pattern repeats one degree down, where a daughter and a son's daughter together fill the two
// thirds and are both named as excluders.
INSTANTIATE_TEST_SUITE_P(
    DescendantRules, ExplanationTable,
    ::testing::Values(
        Household{"DaughterHalf",
                  {{"daughters", "1"}, {"fullBrothers", "1"}},
                  {"daughters sharer 1/2", "fullBrothers residuary-by-himself"}},
        Household{"DaughtersTwoThirds",
                  {{"daughters", "3"}, {"fathersFather", "1"}},
                  {"daughters sharer 2/3", "fathersFather sharer-and-residuary 1/6 by daughters"}},
        Household{"DaughtersWithSons",
                  {{"sons", "2"}, {"daughters", "1"}},
                  {"sons residuary-by-himself", "daughters residuary-with-another by sons"}},
        Household{"SonsDaughterHalf",
                  {{"sonsDaughters", "1"}, {"paternalBrothers", "1"}},
                  {"sonsDaughters sharer 1/2", "paternalBrothers residuary-by-himself"}},
        Household{"SonsDaughtersWithSonsSons",
                  {{"daughters", "2"}, {"sonsSons", "1"}, {"sonsDaughters", "2"}},
                  {"daughters sharer 2/3", "sonsSons residuary-by-himself",
                   "sonsDaughters residuary-with-another by sonsSons"}},
        Household{"SonsDaughterCompletesTwoThirds",
                  {{"daughters", "1"}, {"sonsDaughters", "2"}, {"fullBrothers", "1"}},
                  {"daughters sharer 1/2", "sonsDaughters sharer 1/6 by daughters",
                   "fullBrothers residuary-by-himself"}},
        Household{"SonsDaughtersExcludedByTwoDaughters",
                  {{"daughters", "2"}, {"sonsDaughters", "1"}, {"father", "1"}},
                  {"daughters sharer 2/3", "sonsDaughters excluded by daughters",
                   "father sharer-and-residuary 1/6 by daughters"}},
        Household{"LowerMaleMakesSonsDaughtersResiduary",
                  {{"daughters", "2"}, {"sonsDaughters", "2"}, {"sonsSonsSons", "1"}},
                  {"daughters sharer 2/3", "sonsDaughters residuary-with-another by sonsSonsSons",
                   "sonsSonsSons residuary-by-himself"}},
        Household{"LowerMaleMakesBothLowerDaughtersResiduary",
                  {{"daughters", "2"},
                   {"sonsDaughters", "1"},
                   {"sonsSonsSons", "1"},
                   {"sonsSonsDaughters", "1"}},
                  {"daughters sharer 2/3", "sonsDaughters residuary-with-another by sonsSonsSons",
                   "sonsSonsSons residuary-by-himself",
                   "sonsSonsDaughters residuary-with-another by sonsSonsSons"}},
        Household{"SonsSonsDaughtersTwoThirds",
                  {{"sonsSonsDaughters", "2"}, {"husband", "1"}},
                  {"sonsSonsDaughters sharer 2/3", "husband sharer 1/4 by sonsSonsDaughters"}},
        Household{"SonsSonsDaughterCompletesTwoThirds",
                  {{"daughters", "1"}, {"sonsSonsDaughters", "1"}, {"wives", "2"}},
                  {"daughters sharer 1/2", "sonsSonsDaughters sharer 1/6 by daughters",
                   "wives sharer 1/8 by daughters,sonsSonsDaughters"}},
        Household{"SonsSonsDaughterExcludedByHigherFemales",
                  {{"daughters", "2"}, {"sonsDaughters", "1"}, {"sonsSonsDaughters", "1"}},
                  {"daughters sharer 2/3", "sonsDaughters excluded by daughters",
                   "sonsSonsDaughters excluded by daughters"}},
        Household{"SonsSonsDaughtersCompleteBesideOneSonsDaughter",
                  {{"sonsDaughters", "1"}, {"sonsSonsDaughters", "2"}},
                  {"sonsDaughters sharer 1/2", "sonsSonsDaughters sharer 1/6 by sonsDaughters"}},
        Household{"SonsSonsDaughterExcludedByDaughterAndSonsDaughter",
                  {{"daughters", "1"}, {"sonsDaughters", "1"}, {"sonsSonsDaughters", "1"}},
                  {"daughters sharer 1/2", "sonsDaughters sharer 1/6 by daughters",
                   "sonsSonsDaughters excluded by daughters,sonsDaughters"}}),
    [](const auto& info) { return info.param.name; });

// The father's sixth has two forms here. Beside a male descendant he is a plain sharer; beside
// females he or a grandfather takes the sixth and the residue too. The last row is the edge
// between them: 2/3 + 1/4 + 1/6 + 1/6 = 15/12, so nothing can be left and the record must say
// "sharer" instead of "sharer-and-residuary", although the descendants are daughters.
INSTANTIATE_TEST_SUITE_P(
    SpouseAndPaternalRules, ExplanationTable,
    ::testing::Values(Household{"HusbandHalf",
                                {{"husband", "1"}, {"fullBrothers", "1"}},
                                {"husband sharer 1/2", "fullBrothers residuary-by-himself"}},
                      Household{"WivesQuarter",
                                {{"wives", "3"}, {"paternalBrothers", "2"}},
                                {"wives sharer 1/4", "paternalBrothers residuary-by-himself"}},
                      Household{"FatherSixthBesideSonsSon",
                                {{"sonsSons", "1"}, {"father", "1"}, {"husband", "1"}},
                                {"sonsSons residuary-by-himself", "husband sharer 1/4 by sonsSons",
                                 "father sharer 1/6 by sonsSons"}},
                      Household{"GreatGrandfatherSixthAndResidue",
                                {{"sonsDaughters", "1"}, {"fathersFathersFather", "1"}},
                                {"sonsDaughters sharer 1/2",
                                 "fathersFathersFather sharer-and-residuary 1/6 by sonsDaughters"}},
                      Household{
                          "FatherSixthWhenNothingIsLeft",
                          {{"daughters", "2"}, {"husband", "1"}, {"father", "1"}, {"mother", "1"}},
                          {"daughters sharer 2/3", "husband sharer 1/4 by daughters",
                           "father sharer 1/6 by daughters", "mother sharer 1/6 by daughters"}}),
    [](const auto& info) { return info.param.name; });

// Sisters follow the daughters' pattern: 1/2 for one, 2/3 for two or more, and 1/6 for paternal
// sisters beside one full sister. Beside a daughter or son's daughter a full sister becomes
// residuary and then shuts out paternal brothers and sisters as a full brother would. The
// fractions are the shares before any reduction: 2/3 + 1/3 + 1/6 exceeds the whole in the row with
// paternal sisters, maternal siblings and mother, and the records still show these three.
INSTANTIATE_TEST_SUITE_P(
    SiblingRules, ExplanationTable,
    ::testing::Values(
        Household{"FullSisterHalfPaternalSisterSixth",
                  {{"fullSisters", "1"}, {"paternalSisters", "2"}, {"fathersMother", "1"}},
                  {"fullSisters sharer 1/2", "paternalSisters sharer 1/6 by fullSisters",
                   "fathersMother sharer 1/6"}},
        Household{"FullSistersTwoThirdsExcludePaternalSisters",
                  {{"fullSisters", "2"}, {"paternalSisters", "1"}, {"wives", "1"}},
                  {"wives sharer 1/4", "fullSisters sharer 2/3",
                   "paternalSisters excluded by fullSisters"}},
        Household{"FullSistersWithBrothers",
                  {{"fullBrothers", "1"}, {"fullSisters", "2"}},
                  {"fullBrothers residuary-by-himself",
                   "fullSisters residuary-with-another by fullBrothers"}},
        Household{"FullSisterBesideDaughterExcludesPaternalSiblings",
                  {{"daughters", "1"},
                   {"fullSisters", "1"},
                   {"paternalBrothers", "1"},
                   {"paternalSisters", "1"}},
                  {"daughters sharer 1/2",
                   "fullSisters residuary-together-with-another by daughters",
                   "paternalBrothers excluded by fullSisters",
                   "paternalSisters excluded by fullSisters"}},
        Household{"FullSisterBesideDaughterExcludesPaternalBrother",
                  {{"sonsDaughters", "2"}, {"fullSisters", "1"}, {"paternalBrothers", "1"}},
                  {"sonsDaughters sharer 2/3",
                   "fullSisters residuary-together-with-another by sonsDaughters",
                   "paternalBrothers excluded by fullSisters"}},
        Household{"PaternalSistersWithBrothers",
                  {{"fullSisters", "1"}, {"paternalBrothers", "1"}, {"paternalSisters", "1"}},
                  {"fullSisters sharer 1/2", "paternalBrothers residuary-by-himself",
                   "paternalSisters residuary-with-another by paternalBrothers"}},
        Household{"PaternalSistersBesideDaughters",
                  {{"daughters", "2"}, {"paternalSisters", "3"}},
                  {"daughters sharer 2/3",
                   "paternalSisters residuary-together-with-another by daughters"}},
        Household{"PaternalSisterHalf",
                  {{"paternalSisters", "1"}, {"husband", "1"}},
                  {"husband sharer 1/2", "paternalSisters sharer 1/2"}},
        Household{"PaternalSistersTwoThirdsMaternalSiblingsThird",
                  {{"paternalSisters", "2"}, {"maternalSiblings", "2"}, {"mother", "1"}},
                  {"paternalSisters sharer 2/3", "maternalSiblings sharer 1/3",
                   "mother sharer 1/6 by paternalSisters,maternalSiblings"}},
        Household{"MaternalSiblingSixth",
                  {{"maternalSiblings", "1"}, {"fullBrothers", "1"}},
                  {"fullBrothers residuary-by-himself", "maternalSiblings sharer 1/6"}},
        Household{
            "MaternalSiblingsExcludedByFemaleDescendants",
            {{"sonsSonsDaughters", "1"}, {"maternalSiblings", "2"}},
            {"sonsSonsDaughters sharer 1/2", "maternalSiblings excluded by sonsSonsDaughters"}}),
    [](const auto& info) { return info.param.name; });

// Two rules here are easy to break. Excluded heirs still have an effect: brothers shut out by the
// father lower the mother to 1/6, and a father's mother shut out by him still excludes the
// mother's mother's mother, who takes 1/6 beside the father when alone. And grandmothers of equal
// rank divide a single sixth, so two get 1/12 and three get 1/18, where the names after "by" are
// the others sharing it, not a cause of exclusion.
INSTANTIATE_TEST_SUITE_P(
    MotherAndGrandmotherRules, ExplanationTable,
    ::testing::Values(
        Household{
            "MotherSixthBesideDescendantAndSiblings",
            {{"daughters", "1"}, {"mother", "1"}, {"fullBrothers", "1"}, {"fullSisters", "1"}},
            {"daughters sharer 1/2", "fullBrothers residuary-by-himself",
             "fullSisters residuary-with-another by fullBrothers",
             "mother sharer 1/6 by daughters,fullBrothers,fullSisters"}},
        Household{"MotherSixthBesideExcludedSiblings",
                  {{"father", "1"}, {"fullBrothers", "2"}, {"mother", "1"}},
                  {"father residuary-by-himself", "fullBrothers excluded by father",
                   "mother sharer 1/6 by fullBrothers"}},
        Household{"WifeMotherFather",
                  {{"wives", "2"}, {"father", "1"}, {"mother", "1"}},
                  {"wives sharer 1/4", "father residuary-by-himself",
                   "mother sharer 1/3 of the remainder by wives,father"}},
        Household{"GrandmothersShareTheSixth",
                  {{"mothersMother", "1"}, {"fathersMother", "1"}, {"fathersFather", "1"}},
                  {"fathersFather residuary-by-himself",
                   "mothersMother sharer 1/12 by fathersMother",
                   "fathersMother sharer 1/12 by mothersMother"}},
        Household{"MothersMotherExcludesHerMother",
                  {{"mothersMother", "1"}, {"mothersMothersMother", "1"}, {"sons", "1"}},
                  {"sons residuary-by-himself", "mothersMother sharer 1/6",
                   "mothersMothersMother excluded by mothersMother"}},
        Household{"GreatGrandmotherAlone",
                  {{"mothersMothersMother", "1"}, {"sons", "1"}},
                  {"sons residuary-by-himself", "mothersMothersMother sharer 1/6"}},
        Household{"GreatGrandmotherBesideFather",
                  {{"father", "1"}, {"mothersMothersMother", "1"}},
                  {"father residuary-by-himself", "mothersMothersMother sharer 1/6"}},
        Household{"ExcludedFathersMotherExcludesGreatGrandmother",
                  {{"father", "1"}, {"fathersMother", "1"}, {"mothersMothersMother", "1"}},
                  {"father residuary-by-himself", "fathersMother excluded by father",
                   "mothersMothersMother excluded by fathersMother"}},
        Household{"FathersMothersMotherAlone",
                  {{"fathersMothersMother", "1"}, {"sons", "1"}},
                  {"sons residuary-by-himself", "fathersMothersMother sharer 1/6"}},
        Household{"FathersMotherExcludesGreatGrandmothers",
                  {{"fathersMother", "1"},
                   {"mothersMothersMother", "1"},
                   {"fathersMothersMother", "1"},
                   {"sons", "1"}},
                  {"sons residuary-by-himself", "fathersMother sharer 1/6",
                   "mothersMothersMother excluded by fathersMother",
                   "fathersMothersMother excluded by fathersMother"}},
        Household{"TwoGreatGrandmothersShare",
                  {{"mothersMothersMother", "1"}, {"fathersMothersMother", "1"}, {"sons", "1"}},
                  {"sons residuary-by-himself",
                   "mothersMothersMother sharer 1/12 by fathersMothersMother",
                   "fathersMothersMother sharer 1/12 by mothersMothersMother"}},
        Household{"FathersSideGreatGrandmothersShare",
                  {{"fathersMothersMother", "1"}, {"fathersFathersMother", "1"}, {"sons", "1"}},
                  {"sons residuary-by-himself",
                   "fathersMothersMother sharer 1/12 by fathersFathersMother",
                   "fathersFathersMother sharer 1/12 by fathersMothersMother"}},
        Household{"MothersAndFathersFathersSideShare",
                  {{"mothersMothersMother", "1"}, {"fathersFathersMother", "1"}, {"sons", "1"}},
                  {"sons residuary-by-himself",
                   "mothersMothersMother sharer 1/12 by fathersFathersMother",
                   "fathersFathersMother sharer 1/12 by mothersMothersMother"}},
        Household{"ThreeGreatGrandmothersShare",
                  {{"mothersMothersMother", "1"},
                   {"fathersMothersMother", "1"},
                   {"fathersFathersMother", "1"},
                   {"sons", "1"}},
                  {"sons residuary-by-himself",
                   "mothersMothersMother sharer 1/18 by fathersMothersMother,fathersFathersMother",
                   "fathersMothersMother sharer 1/18 by mothersMothersMother,fathersFathersMother",
                   "fathersFathersMother sharer 1/18 by "
                   "mothersMothersMother,fathersMothersMother"}},
        Household{"FathersFatherExcludesHisMother",
                  {{"fathersFather", "1"}, {"fathersFathersMother", "1"}},
                  {"fathersFather residuary-by-himself",
                   "fathersFathersMother excluded by fathersFather"}},
        Household{"FathersFathersMotherAlone",
                  {{"fathersFathersMother", "1"}, {"sons", "1"}},
                  {"sons residuary-by-himself", "fathersFathersMother sharer 1/6"}}),
    [](const auto& info) { return info.param.name; });

// 'awl, radd, the spouse-mother-father case, the distant residuary heirs and
// a residuary heir for whom nothing is left.
INSTANTIATE_TEST_SUITE_P(
    WholeCases, ExplanationTable,
    ::testing::Values(
        Household{
            "Awl",
            {{"husband", "1"}, {"fullSisters", "2"}, {"mother", "1"}},
            {"husband sharer 1/2", "fullSisters sharer 2/3", "mother sharer 1/6 by fullSisters"}},
        Household{"Radd",
                  {{"daughters", "1"}, {"mother", "1"}, {"husband", "1"}},
                  {"daughters sharer 1/2", "husband sharer 1/4 by daughters",
                   "mother sharer 1/6 by daughters"}},
        Household{"HusbandMotherFather",
                  {{"husband", "1"}, {"father", "1"}, {"mother", "1"}},
                  {"husband sharer 1/2", "father residuary-by-himself",
                   "mother sharer 1/3 of the remainder by husband,father"}},
        Household{"DistantKin",
                  {{"husband", "1"}},
                  {"husband sharer 1/2", "asabe residuary-by-himself"},
                  3},
        Household{"Emancipator",
                  {{"daughters", "1"}},
                  {"daughters sharer 1/2", "asabe residuary-by-himself"},
                  12},
        Household{
            "NothingLeftForTheBrother",
            {{"husband", "1"}, {"mother", "1"}, {"maternalSiblings", "2"}, {"fullBrothers", "1"}},
            {"husband sharer 1/2", "fullBrothers nothing-left", "maternalSiblings sharer 1/3",
             "mother sharer 1/6 by fullBrothers,maternalSiblings"}}),
    [](const auto& info) { return info.param.name; });

// The readable counterpart of describeAll: the sentences of the records first, then those of the
// notes. The tests rely on that order when they pick a record by its index or the note with
// back().
std::vector<std::string> textsOf(const Heirs& heirs, std::optional<int> distantClass = {}) {
    const Explanation explanation = explain(divide(heirs, distantClass).settled);
    std::vector<std::string> texts;
    for (const ExplanationRecord& record : explanation.records()) {
        texts.push_back(explanationText(record));
    }
    for (const CaseNote& note : explanation.notes()) {
        texts.push_back(noteText(note));
    }
    return texts;
}

// Whole sentences are compared, with the source in brackets at the end, because the wording is the
// result here. The table tests cannot notice a change in it.
TEST(ExplanationText, ReadsAsAFeraizText) {
    // The husband is entered last but is read second, after the son. The brothers' sentence names
    // both son and father, since either would exclude them, and carries no source, unlike the
    // three sentences on heirs who inherit.
    EXPECT_EQ(textsOf({{"sons", "1"}, {"father", "1"}, {"fullBrothers", "2"}, {"husband", "1"}}),
              (std::vector<std::string>{
                  "Oğlu: asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır. (Nisâ 4/11)",
                  "Zevc (Kocası): oğlu bulunduğu için yarım yerine dörtte bir (1/4) alır. (Nisâ "
                  "4/12)",
                  "Babası: oğlu bulunduğu için altıda bir (1/6) alır. (Nisâ 4/11)",
                  "Erkek kardeş: oğlu ve babası bulunduğu için mahcûbdur; mirastan pay almaz.",
              }));
    // Index 1 is the sister, because the daughter's record comes first. She is residuary together
    // with the daughter, which has a sentence and a source of its own.
    EXPECT_EQ(
        textsOf({{"daughters", "1"}, {"fullSisters", "1"}})[1],
        "Kızkardeş: kızı ile birlikte asabe olur ve kalanı alır. (İbn Mes'ûd hadisi, Buhârî)");
    // The shares use up the estate exactly: 1/2 for the husband, 1/6 for the mother and 1/3 for
    // the two maternal siblings make 3/6 + 1/6 + 2/6 = 1. The brother, read second after the
    // husband, is a residuary heir without a residue, and his sentence must differ from that of an
    // excluded heir.
    EXPECT_EQ(textsOf({{"husband", "1"},
                       {"fullBrothers", "1"},
                       {"mother", "1"},
                       {"maternalSiblings", "2"}})[1],
              "Erkek kardeş: asabedir; ancak ashâb-ı ferâizin hisseleri terikeyi tükettiği için "
              "mirastan pay almaz.");
}

// Notes speak of the division as a whole and follow the records. The first and the last household
// are compared in full, which also shows that no further note appears; the two between check just
// the closing one.
TEST(ExplanationText, NotesTheWholeCase) {
    // The husband takes 1/2, the mother a third of the remaining 1/2, which is 1/6, and the father
    // the other 1/3. The mother's record and the closing note both explain this, one from her side
    // and one for the case.
    EXPECT_EQ(textsOf({{"husband", "1"}, {"father", "1"}, {"mother", "1"}}),
              (std::vector<std::string>{
                  "Zevc (Kocası): çocuğu bulunmadığı için yarım (1/2) alır. (Nisâ 4/12)",
                  "Babası: çocuğu bulunmadığı için asabe olarak kalanı alır. (Nisâ 4/11)",
                  "Anası: zevc ve babası ile birlikte kalanın üçte birini alır. (Ömeriyyetân)",
                  "Ömeriyyetân: zevc, ana ve baba birlikte bulunduğu için ana, eşin hissesinden "
                  "kalanın üçte birini, baba geri kalanı alır.",
              }));
    // Husband 1/2, two sisters 2/3 and mother 1/6 are 3/6 + 4/6 + 1/6 = 8/6. The denominator rises
    // from 6 to 8, and the note has to give both numbers.
    EXPECT_EQ(textsOf({{"husband", "1"}, {"fullSisters", "2"}, {"mother", "1"}}).back(),
              "Avl: ashâb-ı ferâizin hisseleri terikeyi aştığı için ortak payda 6 iken 8 yapıldı; "
              "her vârisin hissesi aynı oranda küçüldü.");
    // Wife 1/8, daughters 2/3 and grandmother 1/6 are 3/24 + 16/24 + 4/24 = 23/24, and divide()
    // answers that there is no distant residuary heir. The remaining 1/24 goes back to the
    // daughters and the grandmother, so the note must list these two and leave out the wife.
    EXPECT_EQ(textsOf({{"wives", "1"}, {"daughters", "2"}, {"mothersMother", "1"}}).back(),
              "Redd: asabe bulunmadığı için ashâb-ı ferâizden artan, hisseleri oranında şu "
              "vârislere geri verildi: kızı ve anasının anası. Zevc ve zevce redde katılmaz.");
    // The number of persons in the last sentence comes from divide(), which answers with 2
    // whenever a class is given. The distant heir appears twice, in a record with the reason for
    // inheriting and in a note with the choice that was made. The wife's sentence keeps its clause
    // about several wives though one was entered.
    EXPECT_EQ(textsOf({{"wives", "1"}}, 12),
              (std::vector<std::string>{
                  "Zevce (Hanımı): çocuğu bulunmadığı için dörtte bir (1/4) alır; birden çok "
                  "iseler bunu eşit paylaşırlar. (Nisâ 4/12)",
                  "Azad Eden: nesebden bir asabe bulunmadığı için velâ sebebiyle asabe olarak "
                  "kalanı alır. (\"Velâ, azat edenindir\" hadisi, Buhârî ve Müslim)",
                  "Asabe penceresinde seçilen uzak asabe: Azad Eden (2 kişi).",
              }));
}

// Programs read these codes, so a changed spelling would break them even where the Turkish
// sentences stay the same. Reasons and notes are spelled like their enumerators, while statuses
// use lower-case words with hyphens, the form describe() prints.
TEST(ExplanationCodes, NameEveryReasonAndStatusForPrograms) {
    EXPECT_EQ(reasonCode(Reason::ascendantSixthBesideMale), "ascendantSixthBesideMale");
    EXPECT_EQ(reasonCode(Reason::sixthWithoutResidue), "sixthWithoutResidue");
    EXPECT_EQ(statusCode(Status::residuaryTogetherWithAnother), "residuary-together-with-another");
    EXPECT_EQ(sourceOf(Reason::grandmotherSixth), "Kabîsa b. Züeyb hadisi");
    EXPECT_EQ(sourceOf(Reason::siblingsExcluded), "");
    EXPECT_EQ(noteCode(NoteKind::spouseMotherFather), "spouseMotherFather");
}

// The checker names the first record that disagrees with the division.
TEST(ExplanationInvariants, NameWhatDisagrees) {
    // The father excludes the brother, so the settled division has no line for him. That makes him
    // the right heir to be given a false reason below.
    const Divided brothers = divide({{"father", "1"}, {"fullBrothers", "1"}});
    // The states to be spoiled are copies, so the settled original stays intact and a disagreement
    // can come only from the one change made to the copy.
    CalculationState notExcluded = brothers.settled;
    // Overwrites the recorded reason after settlement; the shares stay as they were. The
    // explanation now calls the brother residuary while the division gives him nothing, which the
    // checker finds by looking for his line.
    recordRuling(notExcluded, Heir::fullBrothers, Reason::brotherResiduary);
    EXPECT_EQ(brokenExplanation(brothers.classified, notExcluded),
              "fullBrothers is explained as residuary-by-himself but has no line among the "
              "sharers and no line among the residuary heirs");

    // With a son the husband's share is 1/4. This one division serves the next three spoiled
    // states, which each start from a new copy of it.
    const Divided withSon = divide({{"sons", "1"}, {"husband", "1"}});
    CalculationState wrongFraction = withSon.settled;
    // The status is still that of a sharer and the husband does have a line, so the mismatch lies
    // in the fraction alone: 1/2 in the reason against 1/4 in his slot.
    recordRuling(wrongFraction, Heir::husband, Reason::husbandHalf);
    EXPECT_EQ(brokenExplanation(withSon.classified, wrongFraction),
              "husband is explained with 1/2, which its slot does not hold");

    CalculationState undecided = withSon.settled;
    // Reason::none stands for an entered class on which no decision was taken.
    recordRuling(undecided, Heir::sons, Reason::none);
    EXPECT_EQ(brokenExplanation(withSon.classified, undecided),
              "no decision was recorded for sons");
    // The checker reports a missing decision as text, whereas explain() refuses to build an
    // explanation from such a state and throws. Callers that want a message instead of an
    // exception have to ask the checker first.
    EXPECT_THROW(explain(undecided), std::logic_error);

    CalculationState unnamed = withSon.settled;
    // The husband's reason is left in place and only the count it depends on is removed. The
    // classes a record names follow from the persons in the state, so a quarter without a
    // descendant has no one to point to.
    unnamed.sons = 0; // the husband's quarter names nobody now
    EXPECT_EQ(brokenExplanation(withSon.classified, unnamed),
              "husband is explained by husbandQuarter without naming a class");
}

// Households of every kind that can be entered (one person at most in the
// single-person classes, a husband or wives): each explanation agrees with
// its division.
TEST(ExplanationInvariants, HoldForRandomHouseholds) {
    // The fixed seed makes a failing case number repeatable with the same standard library. The
    // distributions are not specified bit for bit, so another library may draw other households,
    // which is why the count at the end is checked against a bound and not an exact number.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> count(0, 3);
    // Both ends are included, so the classes drawn run from 1 to asabeClasses and 0 does not
    // occur.
    std::uniform_int_distribution<int> distantClass(1, asabeClasses);
    int settledCases = 0;
    for (int i = 0; i < 20000; ++i) {
        std::array<std::int32_t, heirClassCount> persons{};
        for (std::int32_t& n : persons) {
            // Integer division of the product of two draws favours empty classes: 10 of the 16
            // equally likely pairs give 0, three give 1, two give 2 and one gives 3. An even draw
            // would fill nearly the whole table, and the near heirs would then exclude the distant
            // ones in almost every case.
            n = count(random) * count(random) / 3;
        }
        for (std::size_t k = 0; k < persons.size(); ++k) {
            // Cuts the draw down to what may be entered for the class; where one person is the
            // limit, a drawn 3 becomes 1.
            persons[k] = std::min(persons[k], heirClasses[k].mostPersons);
        }
        // Both spouses cannot be entered for one deceased, so the husband stays and the wives are
        // dropped.
        if (persons[static_cast<std::size_t>(Heir::husband)] != 0) {
            persons[static_cast<std::size_t>(Heir::wives)] = 0;
        }
        HeirEntries entries;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            // The engine takes its entries as text. An empty class is written as "0" here, not
            // left blank.
            entries[k] = std::to_string(persons[k]);
        }
        CalculationState state;
        classifyHeirs(state, entries);
        if (residuaryMissing(state)) {
            // The answer may be 0 persons and still name a class, a combination that divide() does
            // not produce. Cases with and without a distant heir both come up this way.
            takeResiduaryAnswer(state, std::to_string(count(random)), distantClass(random));
            // Such a case is not settled as the others are, so there is no division to compare an
            // explanation with. It is skipped before the counter, and the bound after the loop
            // limits how often that may happen.
            if (belongsToDistantKindred(state)) {
                continue;
            }
        }
        // The checker needs the state from before settlement as well, and settling changes its
        // argument, so the copy is settled and the original kept.
        CalculationState settled = state;
        settleForReport(settled);
        // ASSERT ends the test at the first bad household instead of repeating the same fault
        // thousands of times. The case number together with the seed leads back to it.
        ASSERT_EQ(brokenExplanation(state, settled), std::nullopt) << "case " << i;
        ++settledCases;
    }
    // Keeps the test from passing without having tested much: if a change sent most households
    // down the skipping branch, the loop would find nothing wrong. Of the 20000 cases, at most
    // 4999 may be skipped.
    EXPECT_GT(settledCases, 15000);
}

// A batch refills one explanation case after case: each time it is the
// explanation of that case alone, records and notes, whatever the case before
// held.
TEST(FillExplanation, GivesEachCaseItsOwnExplanationOverTheOneBefore) {
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> count(0, 3);
    std::uniform_int_distribution<int> distantClass(1, asabeClasses);
    // Declared outside the loop because reuse is what is being tested. Inside it, each case would
    // start from an empty explanation and leftovers could not show up.
    Explanation refilled;
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        HeirEntries entries = emptyEntries();
        for (std::size_t k = 0; k < entries.size(); ++k) {
            // Same draw and same limit as in the test above, done in one step: a product of 9
            // gives 3, cut to 1 for a single-person class.
            entries[k] = std::to_string(
                std::min(count(random) * count(random) / 3, heirClasses[k].mostPersons));
        }
        // The counts exist only as text at this point, so the test for a husband compares with
        // "0", the form std::to_string gives to zero.
        if (entries[static_cast<std::size_t>(Heir::husband)] != "0") {
            entries[static_cast<std::size_t>(Heir::wives)] = "0";
        }
        CalculationState settled;
        classifyHeirs(settled, entries);
        if (residuaryMissing(settled)) {
            takeResiduaryAnswer(settled, std::to_string(count(random)), distantClass(random));
            if (belongsToDistantKindred(settled)) {
                // Skipping leaves the explanation as the last settled case filled it, so the next
                // fill still runs over old contents.
                continue;
            }
        }
        settleForReport(settled);
        // Adds the case number to any failure reported in the rest of this iteration. The
        // comparisons below sit in inner loops and would otherwise not tell which household they
        // belong to.
        SCOPED_TRACE(::testing::Message() << "case " << i);
        // Both explanations come from the same settled state, one written over the previous case
        // and one built from nothing. A difference between them can therefore only come from the
        // reuse.
        fillExplanation(settled, refilled);
        const Explanation fresh = explain(settled);
        // Records left over from a longer case would show up here. It must be an ASSERT, as the
        // loop below uses the index range of the new explanation to read from the refilled one.
        ASSERT_EQ(refilled.records().size(), fresh.records().size());
        for (std::size_t k = 0; k < fresh.records().size(); ++k) {
            const ExplanationRecord& a = refilled.records()[k];
            const ExplanationRecord& b = fresh.records()[k];
            EXPECT_EQ(describe(a), describe(b));
            // The caption and the count are not part of what describe() prints, so they are
            // compared separately, as is the finished sentence.
            EXPECT_EQ(a.caption, b.caption);
            EXPECT_EQ(a.count, b.count);
            EXPECT_EQ(explanationText(a), explanationText(b));
        }
        // The notes are the likelier place for leftovers, since a case with one may be followed by
        // a case without. As with the records, equal sizes are also what makes the indexing below
        // valid.
        ASSERT_EQ(refilled.notes().size(), fresh.notes().size());
        for (std::size_t k = 0; k < fresh.notes().size(); ++k) {
            const CaseNote& a = refilled.notes()[k];
            const CaseNote& b = fresh.notes()[k];
            // The fields are compared one by one and not through noteText(), so that a value left
            // from an earlier case is found even if the sentence for this kind of note does not
            // show it.
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_EQ(a.denominatorBefore, b.denominatorBefore);
            EXPECT_EQ(a.denominatorAfter, b.denominatorAfter);
            EXPECT_EQ(a.heirs, b.heirs);
            EXPECT_EQ(a.caption, b.caption);
            EXPECT_EQ(a.count, b.count);
        }
        ++compared;
    }
    // Requires more than 2000 of the 3000 cases to have been compared, so that skipped households
    // cannot hollow out the test.
    EXPECT_GT(compared, 2000);
}

} // namespace
} // namespace harzel::testing
