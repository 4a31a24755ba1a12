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

// A brother's child whose sex cannot be told: as a male the brother's son,
// an agnate of the distant residuary class; as a female the brother's
// daughter, one of the distant kindred, who takes only where no agnate and
// no sharer but a spouse is left. The first row is the worked case of the
// sources (the uncle takes everything); the others are derived from the
// same rule with the kindred's division (Muhammad's method), each state
// divided as its household is.
struct NephewCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> counts;
    int asabeClass; // 0: none entered
    const char* asabeCount;
    std::vector<KinEntry> kin;
    std::int64_t denominator;
    // Each group by its label: as a male, as a female, paid now.
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> shares;
    OutcomeKind paidBy;
};

void PrintTo(const NephewCase& row, std::ostream* out) {
    *out << row.name;
}

const NephewCase nephewCases[] = {
    {"PaternalUncleTakesEverything",
     {},
     3,
     "1",
     {},
     1,
     {{"AMCA", {0, 1, 1}}, {"HUNSA", {1, 0, 0}}},
     O::asFemale},
    // As a female she is the only relative of the kindred: the three
    // quarters the wife leaves come to her, as they would to him.
    {"BesideAWifeTheSameInBothStates",
     {{"wives", "1"}},
     0,
     "0",
     {},
     4,
     {{"ZEVCE", {1, 1, 1}}, {"HUNSA", {3, 3, 3}}},
     O::asMale},
    // A daughter's son is of the first class of the kindred, a brother's
    // daughter of the third: as a female she takes nothing beside him.
    {"BesideAWifeAndADaughtersSon",
     {{"wives", "1"}},
     0,
     "0",
     {{"daughter.son", "1"}},
     4,
     {{"ZEVCE", {1, 1, 1}}, {"KIZININ OGLU", {0, 3, 3}}, {"HUNSA", {3, 0, 0}}},
     O::asFemale},
    // Another brother's son shares the residue with him as a male, and
    // takes it alone beside her as a female.
    {"BesideAWifeAndABrothersSon",
     {{"wives", "1"}},
     1,
     "1",
     {},
     8,
     {{"ZEVCE", {2, 2, 2}}, {"ERKEK KARDESIN OGLU", {3, 6, 6}}, {"HUNSA", {3, 0, 0}}},
     O::asFemale},
    // Beside a brother's daughter: as a male he excludes her, as a female
    // the two share the kindred's three quarters.
    {"BesideAWifeAndABrothersDaughter",
     {{"wives", "1"}},
     0,
     "0",
     {{"fullBrother.daughter", "1"}},
     8,
     {{"ZEVCE", {2, 2, 2}},
      {"ANA-BABA BIR ERKEK KARDESININ KIZI", {0, 3, 3}},
      {"HUNSA", {6, 3, 3}}},
     O::asFemale},
};

class BrothersHermaphroditeChild : public testing::TestWithParam<NephewCase> {};

TEST_P(BrothersHermaphroditeChild, TakesTheWorseOfTheAgnateAndTheKindred) {
    const NephewCase& row = GetParam();
    UncertainCase c;
    for (const auto& [name, count] : row.counts) {
        c.entries[static_cast<std::size_t>(heirClassIndex(name))] = count;
    }
    if (row.asabeClass > 0) {
        c.residuary = {row.asabeCount, row.asabeClass};
    }
    c.kin = row.kin;
    c.heir = hermaphrodite(UncertainPlace::fullBrothersChild);
    const HeldResult result = divideWithUncertainHeir(c);
    ASSERT_TRUE(result.division) << result.refusal.message;
    const HeldDivision& held = *result.division;
    EXPECT_EQ(held.denominator, row.denominator);
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> shares;
    for (const HeldShare& share : held.shares) {
        EXPECT_EQ(share.count, 1) << heldShareLabel(held, share);
        std::vector<std::int64_t> figures = share.byOutcome;
        figures.push_back(share.now);
        shares.emplace_back(heldShareLabel(held, share), std::move(figures));
    }
    EXPECT_EQ(shares, row.shares);
    ASSERT_TRUE(held.paidBy);
    EXPECT_EQ(held.outcomes[*held.paidBy].kind, row.paidBy);
    EXPECT_EQ(held.reserve, 0);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, BrothersHermaphroditeChild, testing::ValuesIn(nephewCases),
                         [](const testing::TestParamInfo<NephewCase>& info) {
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
        {"AnUnbornBrothersChild",
         {{"wives", "1"}},
         unborn(UncertainPlace::fullBrothersChild),
         "UNCERTAIN_PLACE",
         "Kardeş çocuğu yalnız hünsâ olarak girilebilir; ana rahmindeki kardeş çocuğu "
         "girilemez"},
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
