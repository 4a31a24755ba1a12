// SPDX-License-Identifier: GPL-3.0-or-later
// The worked cases of the unborn child, the missing person and the
// hermaphrodite: every outcome over the common denominator, what each heir
// is paid now and what is kept back.
#include "harzel/HeldDivision.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace harzel {
namespace {

struct ExpectedShare {
    std::string heir; // a class's count name, or "?" for the heir not yet known
    std::vector<std::int64_t> byOutcome;
    std::int64_t now;
};

struct HeldCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> counts;
    UncertainHeir heir;
    std::vector<OutcomeKind> outcomes;
    std::int64_t denominator;
    std::vector<ExpectedShare> shares;
    std::int64_t reserve;
};

void PrintTo(const HeldCase& row, std::ostream* out) {
    *out << row.name;
}

UncertainHeir unborn(UncertainPlace place) {
    return {UncertainKind::unborn, place, -1, HermaphroditeView::abuHanifa};
}

UncertainHeir missing(const char* heirClass) {
    return {UncertainKind::missing, UncertainPlace::child, heirClassIndex(heirClass),
            HermaphroditeView::abuHanifa};
}

UncertainHeir hermaphrodite(UncertainPlace place,
                            HermaphroditeView view = HermaphroditeView::abuHanifa) {
    return {UncertainKind::hermaphrodite, place, -1, view};
}

using O = OutcomeKind;

const HeldCase cases[] = {
    // Abû Yûsuf's one child: the son's or the daughter's share, whichever is
    // larger, waits; each heir is paid the least of the three outcomes.
    {"PregnantWidowBesideParentsAndADaughter",
     {{"wives", "1"}, {"father", "1"}, {"mother", "1"}, {"daughters", "1"}},
     unborn(UncertainPlace::child),
     {O::bornSon, O::bornDaughter, O::stillborn},
     216,
     {{"daughters", {39, 64, 108}, 39},
      {"father", {36, 32, 45}, 32},
      {"mother", {36, 32, 36}, 32},
      {"wives", {27, 24, 27}, 24},
      {"?", {78, 64, 0}, 0}},
     89},
    // The mother with child by the deceased's father: a son makes the full
    // sister a residuary beside him, a daughter shares her two thirds, and
    // either reduces the mother to a sixth; without the child both take by
    // radd.
    {"UnbornFullSiblingBesideTheMotherAndAFullSister",
     {{"mother", "1"}, {"fullSisters", "1"}},
     unborn(UncertainPlace::fullSibling),
     {O::bornSon, O::bornDaughter, O::stillborn},
     90,
     {{"fullSisters", {25, 36, 54}, 25}, {"mother", {15, 18, 36}, 15}, {"?", {50, 36, 0}, 0}},
     50},
    // Alive as to himself, dead as to others: the daughter is paid the lesser
    // of her third beside him and the whole without him.
    {"DaughterBesideAMissingSon",
     {{"sons", "1"}, {"daughters", "1"}},
     missing("sons"),
     {O::alive, O::dead},
     3,
     {{"daughters", {1, 3}, 1}, {"?", {2, 0}, 0}},
     2},
    {"SonBesideAHermaphroditeChild",
     {{"sons", "1"}},
     hermaphrodite(UncertainPlace::child),
     {O::asMale, O::asFemale},
     6,
     {{"sons", {3, 4}, 4}, {"?", {3, 2}, 2}},
     0},
    // As a brother the residue's sixth; as a sister a half reduced by 'awl.
    {"HermaphroditeFullSiblingBesideHusbandAndMother",
     {{"husband", "1"}, {"mother", "1"}},
     hermaphrodite(UncertainPlace::fullSibling),
     {O::asMale, O::asFemale},
     24,
     {{"husband", {12, 9}, 12}, {"mother", {8, 6}, 8}, {"?", {4, 9}, 4}},
     0},
    // As a brother nothing is left for him: he takes nothing.
    {"HermaphroditeFullSiblingBesideUterineSiblings",
     {{"husband", "1"}, {"mother", "1"}, {"maternalSiblings", "2"}},
     hermaphrodite(UncertainPlace::fullSibling),
     {O::asMale, O::asFemale},
     18,
     {{"husband", {9, 6}, 9},
      {"maternalSiblings", {3, 2}, 3},
      {"mother", {3, 2}, 3},
      {"?", {0, 6}, 0}},
     0},
    // The two companions: half of each state's share, nothing kept.
    {"SonBesideAHermaphroditeChildByTheCompanions",
     {{"sons", "1"}},
     hermaphrodite(UncertainPlace::child, HermaphroditeView::companions),
     {O::asMale, O::asFemale},
     12,
     {{"sons", {6, 8}, 7}, {"?", {6, 4}, 5}},
     0},
};

UncertainCase caseOf(const HeldCase& row) {
    UncertainCase c;
    for (const auto& [name, count] : row.counts) {
        c.entries[static_cast<std::size_t>(heirClassIndex(name))] = count;
    }
    c.heir = row.heir;
    return c;
}

const HeldShare* shareOf(const HeldDivision& division, const std::string& heir) {
    for (const HeldShare& share : division.shares) {
        if (heir == "?"
                ? share.uncertain
                : share.entryClass >= 0 &&
                      heirClasses[static_cast<std::size_t>(share.entryClass)].countName == heir) {
            return &share;
        }
    }
    return nullptr;
}

class HeldDivisionCases : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldDivisionCases, PaysEachHeirNowAndKeepsTheRest) {
    const HeldCase& row = GetParam();
    const HeldResult result = divideWithUncertainHeir(caseOf(row));
    ASSERT_TRUE(result.division) << result.refusal.message;
    const HeldDivision& held = *result.division;
    ASSERT_EQ(held.outcomes.size(), row.outcomes.size());
    for (std::size_t o = 0; o < row.outcomes.size(); ++o) {
        EXPECT_EQ(held.outcomes[o].kind, row.outcomes[o]);
    }
    EXPECT_EQ(held.denominator, row.denominator);
    EXPECT_EQ(held.shares.size(), row.shares.size());
    for (const ExpectedShare& expected : row.shares) {
        SCOPED_TRACE(expected.heir);
        const HeldShare* share = shareOf(held, expected.heir);
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->byOutcome, expected.byOutcome);
        EXPECT_EQ(share->now, expected.now);
    }
    EXPECT_EQ(held.reserve, row.reserve);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, HeldDivisionCases, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<HeldCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HeldDivision, PaysEveryoneByTheHermaphroditesWorseState) {
    const HeldResult result = divideWithUncertainHeir(caseOf(cases[4]));
    ASSERT_TRUE(result.division);
    ASSERT_TRUE(result.division->paidBy);
    EXPECT_EQ(result.division->outcomes[*result.division->paidBy].kind, O::asMale);
}

TEST(HeldDivision, RefusesWhatCannotBeDivided) {
    struct Refused {
        const char* name;
        std::vector<std::pair<std::string, std::string>> counts;
        UncertainHeir heir;
        const char* code;
        const char* message;
    };
    const Refused rows[] = {
        {"MissingFromAnEmptyClass",
         {{"daughters", "1"}},
         missing("sons"),
         "UNCERTAIN_CLASS",
         "Mefkûd kişi, sayısı en az bir olan bir sınıftan olmalıdır"},
        {"AnEntryThatIsNoNumber",
         {{"wives", "bir"}},
         unborn(UncertainPlace::child),
         "",
         "Zevce (Hanımı) kutusundaki 'bir' bir tam sayı değil"},
    };
    for (const Refused& row : rows) {
        SCOPED_TRACE(row.name);
        HeldCase asCase{row.name, row.counts, row.heir, {}, 0, {}, 0};
        const HeldResult result = divideWithUncertainHeir(caseOf(asCase));
        ASSERT_FALSE(result.division);
        EXPECT_EQ(result.refusal.code, row.code);
        EXPECT_EQ(result.refusal.message, row.message);
    }
}

TEST(HeldDivision, NamesTheRuleAndTheGuarantorWithTheirSources) {
    const HeldResult result = divideWithUncertainHeir(caseOf(cases[0]));
    ASSERT_TRUE(result.division);
    const std::vector<std::string> notes = heldDivisionNotes(*result.division);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_NE(notes[0].find("Ebû Yûsuf"), std::string::npos);
    EXPECT_NE(notes[1].find("kefil"), std::string::npos);
    for (const std::string& note : notes) {
        EXPECT_TRUE(note.find("Sirâciyye") != std::string::npos ||
                    note.find("Dürrü'l-Muhtâr") != std::string::npos)
            << note;
    }
}

} // namespace
} // namespace harzel
