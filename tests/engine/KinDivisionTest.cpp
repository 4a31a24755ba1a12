// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinDivision.h"

#include "harzel/HeirClasses.h"
#include "harzel/KinInvariants.h"

#include <gtest/gtest.h>

namespace harzel::testing {
namespace {

// A share as the law's tables write it: "3/28", "1", "0".
struct Share {
    // The numerator, kept apart from the denominator so that the comparison stays exact, without
    // floating point.
    std::int64_t num;
    std::int64_t den;
};

// Splits at the slash: "3/28" gives {3, 28}, and a text without a slash is a whole number over 1,
// so "0" gives {0, 1}. Text that does not start with a number makes std::stoll throw, which fails
// the test.
Share shareOf(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return {std::stoll(std::string(text)), 1};
    }
    return {std::stoll(std::string(text.substr(0, slash))),
            std::stoll(std::string(text.substr(slash + 1)))};
}

// Per person: the share's numerator over the division's denominator equals
// the expected fraction.
::testing::AssertionResult sameShare(std::int64_t share, std::int64_t denominator,
                                     std::string_view expected) {
    const Share e = shareOf(expected);
    // Multiplies crosswise, so neither side has to be in lowest terms: a share of 2 over 6 matches
    // "1/3" because 2 * 3 = 1 * 6. The products are plain 64-bit numbers, which suits the small
    // figures of the tables.
    if (share * e.den == e.num * denominator) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << share << "/" << denominator << " is not " << expected;
}

// One case with the shares expected under both methods. Entry i of each share list belongs to
// entry i of the kin, including relatives who take nothing, so the three lists must have the same
// length.
struct WorkedCase {
    std::string_view name;
    // The husband's count comes first and the wives' second: {1, 0} is a husband, {0, 1} one wife,
    // {} neither.
    KinSpouse spouse;
    std::vector<KinEntry> kin;
    std::string_view spouseShare; // per person; "" without a spouse
    // Shares per person, so a line's count has to be multiplied in before the case adds up. In W05
    // that is 2 * 3 + 6 + 2 * 8 = 28 parts of 28.
    std::vector<std::string_view> muhammad;
    // The methods part where the sex of a link differs from that of the relative. In W23 the
    // brother's daughter takes 2/3 under Muhammad, who goes by the brother and the sister, and 1/3
    // under Abu Yusuf, who goes by the daughter and the son themselves.
    std::vector<std::string_view> abuYusuf;
    // Only the rows that leave nothing for relatives to divide, a lone spouse and nobody at all,
    // name another outcome.
    KinOutcome outcome = KinOutcome::division;
};

// The worked cases of the classical texts, per person of the whole estate.
const WorkedCase workedCases[] = {
    {"W01 daughter's son and daughter's daughter",
     {},
     {{"daughter.son", "1"}, {"daughter.daughter", "1"}},
     "",
     {"2/3", "1/3"},
     {"2/3", "1/3"}},
    {"W03 nearer degree",
     {},
     {{"daughter.daughter", "1"}, {"son.daughter.daughter", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W04 child of an heir",
     {},
     {{"son.daughter.daughter", "1"}, {"daughter.daughter.son", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W05 the twenty-eight case",
     {},
     {{"daughter.daughter.daughter.son", "2"},
      {"daughter.daughter.son.daughter", "1"},
      {"daughter.son.daughter.daughter", "2"}},
     "",
     {"3/28", "6/28", "8/28"},
     {"2/7", "1/7", "1/7"}},
    {"W10 husband beside a daughter's children",
     {1, 0},
     {{"daughter.son", "1"}, {"daughter.daughter", "1"}},
     "1/2",
     {"1/3", "1/6"},
     {"1/3", "1/6"}},
    {"W11 wife and mother's father", {0, 1}, {{"mother.father", "1"}}, "1/4", {"3/4"}, {"3/4"}},
    {"W12 mother's father before his father",
     {},
     {{"mother.father", "1"}, {"mother.mother.father", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W13 two sides of connecting grandfathers",
     {},
     {{"mother.mother.father", "1"}, {"father.mother.father", "1"}},
     "",
     {"1/3", "2/3"},
     {"1/3", "2/3"}},
    {"W16 FFMFM and MFFFM",
     {},
     {{"father.father.mother.father.mother", "1"}, {"mother.father.father.father.mother", "1"}},
     "",
     {"2/3", "1/3"},
     {"2/3", "1/3"}},
    {"W19 class 1 before class 2",
     {},
     {{"daughter.daughter", "1"}, {"mother.father", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W20 class 2 before class 3",
     {},
     {{"mother.father", "1"}, {"maternalBrother.son", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W21 class 3 before class 4",
     {},
     {{"paternalBrother.daughter", "1"}, {"father.fullSister", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W23 full brother's daughter and full sister's son",
     {},
     {{"fullBrother.daughter", "1"}, {"fullSister.son", "1"}},
     "",
     {"2/3", "1/3"},
     {"1/3", "2/3"}},
    {"W24 daughters of three sisters",
     {},
     {{"fullSister.daughter", "1"},
      {"paternalSister.daughter", "1"},
      {"maternalSister.daughter", "1"}},
     "",
     {"3/5", "1/5", "1/5"},
     {"1", "0", "0"}},
    {"W26 children of three brothers and three sisters",
     {},
     {{"fullBrother.daughter", "1"},
      {"paternalBrother.daughter", "1"},
      {"maternalBrother.daughter", "1"},
      {"fullSister.son", "1"},
      {"fullSister.daughter", "1"},
      {"paternalSister.son", "1"},
      {"paternalSister.daughter", "1"},
      {"maternalSister.son", "1"},
      {"maternalSister.daughter", "1"}},
     "",
     {"3/9", "0", "1/9", "2/9", "1/9", "0", "0", "1/9", "1/9"},
     {"1/4", "0", "0", "2/4", "1/4", "0", "0", "0", "0"}},
    {"W31 residuary's child before strength",
     {},
     {{"fullSister.son.daughter", "1"}, {"paternalBrother.son.daughter", "1"}},
     "",
     {"0", "1"},
     {"0", "1"}},
    {"W36 widow and full sister's son", {0, 1}, {{"fullSister.son", "1"}}, "1/4", {"3/4"}, {"3/4"}},
    {"W37 strength before the residuary's child",
     {},
     {{"father.fullSister.son", "1"}, {"father.paternalBrother.daughter", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W39 full paternal aunt and maternal aunt",
     {},
     {{"father.fullSister", "1"}, {"mother.maternalSister", "1"}},
     "",
     {"2/3", "1/3"},
     {"2/3", "1/3"}},
    {"W44 ten paternal aunts, a maternal uncle and aunt",
     {},
     {{"father.fullSister", "10"}, {"mother.fullBrother", "1"}, {"mother.fullSister", "1"}},
     "",
     {"1/15", "2/9", "1/9"},
     {"1/15", "2/9", "1/9"}},
    {"W47 nearer degree from any side",
     {},
     {{"father.fullSister.son", "1"}, {"mother.fullSister.son.son", "1"}},
     "",
     {"1", "0"},
     {"1", "0"}},
    {"W56 husband alone", {1, 0}, {}, "1", {}, {}, KinOutcome::raddToSpouse},
    {"W58 nobody", {}, {}, "", {}, {}, KinOutcome::treasury},
};

// Divides one case by one method and checks the result from the outside in: the outcome and method
// it is marked with, the invariants, the spouse, then each relative. A failed ASSERT leaves only
// this helper, so the caller's loop still goes on to the next case.
void expectWorkedCase(const WorkedCase& worked, KinMethod method,
                      const std::vector<std::string_view>& shares) {
    const KinCase kinCase{worked.spouse, worked.kin, method};
    const Division division = divideDistantKindred(kinCase);
    // The next lines read through this optional, so the test must stop here when it is empty.
    ASSERT_TRUE(division.kin.has_value());
    EXPECT_EQ(division.kin->outcome, worked.outcome);
    EXPECT_EQ(division.kin->method, method);
    EXPECT_EQ(brokenKinInvariant(kinCase, division), std::nullopt);
    const DivisionLine* spouse = kinSpouseLine(division);
    // Compares two truths: a spouse's line must exist exactly when the case writes a share for
    // one. A line too many fails just as a lost one does.
    ASSERT_EQ(spouse != nullptr, !worked.spouseShare.empty());
    if (spouse != nullptr) {
        EXPECT_TRUE(sameShare(spouse->share, division.denominator, worked.spouseShare));
    }
    // The span owns nothing and looks into the division, which therefore has to stay alive, as the
    // local above does.
    const std::span<const DivisionLine> kin = kinLines(division);
    // Relatives who take nothing keep their line, so the count must match before the two lists are
    // walked by one index.
    ASSERT_EQ(kin.size(), shares.size());
    for (std::size_t i = 0; i < shares.size(); ++i) {
        EXPECT_TRUE(sameShare(kin[i].share, division.denominator, shares[i]))
            << kinPathKey(kin[i].heirs.kin);
    }
}

TEST(KinDivision, WorkedCasesUnderImamMuhammad) {
    for (const WorkedCase& worked : workedCases) {
        // The loop checks many cases at one place in the code, so the name is what tells which of
        // them failed.
        SCOPED_TRACE(worked.name);
        expectWorkedCase(worked, KinMethod::muhammad, worked.muhammad);
    }
}

// The same table and helper as for the other method, so a case whose two columns agree shows that
// the choice of method makes no difference there.
TEST(KinDivision, WorkedCasesUnderAbuYusuf) {
    for (const WorkedCase& worked : workedCases) {
        SCOPED_TRACE(worked.name);
        expectWorkedCase(worked, KinMethod::abuYusuf, worked.abuYusuf);
    }
}

// The worked cases compare fractions by value and would accept 6/56 for 3/28. Here the denominator
// and the numerators themselves are fixed: with 2, 1 and 2 persons, 6 + 6 + 16 = 28, so nothing
// smaller or larger is expected.
TEST(KinDivision, TheTwentyEightCaseIsWrittenOverTwentyEight) {
    const Division division = divideDistantKindred({{},
                                                    {{"daughter.daughter.daughter.son", "2"},
                                                     {"daughter.daughter.son.daughter", "1"},
                                                     {"daughter.son.daughter.daughter", "2"}},
                                                    KinMethod::muhammad});
    EXPECT_EQ(division.denominator, 28);
    const std::span<const DivisionLine> kin = kinLines(division);
    EXPECT_EQ(kin[0].share, 3);
    EXPECT_EQ(kin[1].share, 6);
    EXPECT_EQ(kin[2].share, 8);
}

// Why each line that takes nothing loses.
TEST(KinDivision, ReasonOfEveryLineThatTakesNothing) {
    // A case without a spouse and the reason expected on each line, in the order of the entries.
    struct Row {
        std::string_view name;
        KinMethod method;
        std::vector<KinEntry> kin;
        std::vector<KinReason> reasons;
    };
    using enum KinReason;
    // The same three siblings' children appear under both methods. Under Muhammad the full brother
    // excludes the paternal sister, so her son has nothing, while the maternal brother's son still
    // takes. Under Abu Yusuf the stronger blood leaves both without a share. In the row of
    // classes, the daughter's son with a count of 0 is absent and so does not keep the mother's
    // father, of a farther class, from taking.
    const Row rows[] = {
        {"degree",
         KinMethod::muhammad,
         {{"daughter.daughter", "1"}, {"son.daughter.daughter", "1"}},
         {none, nearerDegree}},
        {"child of an heir",
         KinMethod::abuYusuf,
         {{"son.daughter.daughter", "1"}, {"daughter.daughter.son", "1"}},
         {none, heirChild}},
        {"nearer class, and nobody on a line",
         KinMethod::muhammad,
         {{"mother.father", "1"}, {"daughter.son", "0"}, {"fullSister.son", "3"}},
         {none, absent, nearerClass}},
        {"siblings excluded by a full brother",
         KinMethod::muhammad,
         {{"fullBrother.daughter", "1"}, {"paternalSister.son", "2"}, {"maternalBrother.son", "1"}},
         {none, siblingExcluded, none}},
        {"weaker blood",
         KinMethod::abuYusuf,
         {{"fullBrother.daughter", "1"}, {"paternalSister.son", "2"}, {"maternalBrother.son", "1"}},
         {none, strength, strength}},
        {"weaker blood among the aunts",
         KinMethod::muhammad,
         {{"father.fullSister.son", "1"}, {"father.paternalBrother.daughter", "1"}},
         {none, strength}},
        {"uncle's daughter before aunt's daughter",
         KinMethod::muhammad,
         {{"father.fullSister.daughter", "2"}, {"father.fullBrother.daughter", "1"}},
         {heirChild, none}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Division division = divideDistantKindred({{}, row.kin, row.method});
        const std::span<const DivisionLine> kin = kinLines(division);
        // The loop below indexes both lists, so a difference in length has to stop the test first.
        ASSERT_EQ(kin.size(), row.reasons.size());
        for (std::size_t i = 0; i < row.reasons.size(); ++i) {
            EXPECT_EQ(kin[i].kinReason, row.reasons[i]) << i;
            // Ties the reason to the share in both directions: a line with nothing must give a
            // reason, and a line that takes something must not.
            EXPECT_EQ(kin[i].share == 0, row.reasons[i] != none) << i;
        }
    }
}

TEST(KinDivision, EachReasonHasItsCodeAndSentence) {
    // A reason with its two forms, the short code and the Turkish sentence.
    struct Row {
        KinReason reason;
        std::string_view code;
        std::string_view sentence;
    };
    const Row rows[] = {
        {KinReason::nearerClass, "CLASS",
         "Kızının kızı: daha yakın sınıftan olan bulunduğu için pay almaz."},
        {KinReason::nearerDegree, "DEGREE",
         "Kızının kızı: daha yakın derecede olan bulunduğu için pay almaz."},
        {KinReason::heirChild, "HEIR_CHILD",
         "Kızının kızı: vârisin çocuğu (vârise bağlanan) bulunduğu için pay almaz."},
        {KinReason::strength, "STRENGTH",
         "Kızının kızı: kan bağı daha kuvvetli olan bulunduğu için pay almaz."},
        {KinReason::siblingExcluded, "SIBLING_EXCLUDED",
         "Kızının kızı: bağlandığı kardeş mahcub olduğu için pay almaz."},
        {KinReason::absent, "ABSENT", "Kızının kızı: kimse yazılmadığı için pay almaz."},
        {KinReason::none, "", ""},
    };
    // One relative serves all the rows, so the sentences differ only by the reason.
    const KinPath daughtersDaughter{KinLink::daughter, KinLink::daughter};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(kinReasonCode(row.reason), row.code);
        EXPECT_EQ(kinReasonSentence(daughtersDaughter, row.reason), row.sentence);
    }
}

// The lines name the relatives as the report does and stand for them by their
// paths, so that a front end can put an explanation or an amount beside them.
TEST(KinDivision, LinesCarryTheRelativeTheirClassAndTheSpouse) {
    // The aunt is written first although the daughter's son excludes her, which shows that the
    // lines keep the order of the entries and are not sorted by class or share.
    const Division division = divideDistantKindred(
        {{0, 2}, {{"father.fullSister", "1"}, {"daughter.son", "1"}}, KinMethod::muhammad});
    // One line for the two wives together, ahead of the relatives, and one for each entry. The
    // references below rely on this count.
    ASSERT_EQ(division.lines().size(), 3u);
    const DivisionLine& wives = division.lines()[0];
    EXPECT_EQ(wives.label, "ZEVCE");
    EXPECT_TRUE(wives.heirs.contains(heirClassIndex("wives")));
    EXPECT_EQ(wives.count, 2);
    const DivisionLine& aunt = division.lines()[1];
    EXPECT_EQ(aunt.label, "BABASININ ANA-BABA BIR KIZ KARDESI");
    // The path, not the label, identifies the relative: it can be compared link by link.
    EXPECT_EQ(aunt.heirs.kin, (KinPath{KinLink::father, KinLink::fullSister}));
    // The class number comes first, then the generation, which only class 4 counts. The grandson
    // below is therefore {1, 0}.
    EXPECT_EQ(aunt.kinClass, (KinClass{4, 1}));
    EXPECT_EQ(aunt.kinReason, KinReason::nearerClass);
    const DivisionLine& grandson = division.lines()[2];
    EXPECT_EQ(grandson.kinClass, (KinClass{1, 0}));
    EXPECT_EQ(grandson.kinReason, KinReason::none);
    // Distant kindred do not take as residuaries, whether they win a share or lose it.
    EXPECT_FALSE(aunt.residuary || grandson.residuary);
}

// Every line says why it takes what it takes, and the case says how it was
// divided, as the explanation of the 22 classes does.
TEST(KinDivision, ExplainsEveryLineAndTheCase) {
    // A case with one sentence for each line, the spouse's first, and one note on the whole.
    struct Row {
        std::string_view name;
        KinCase kinCase;
        std::vector<std::string_view> sentences;
        std::string_view note;
    };
    // In the first row the husband takes 1/2. The other half has four parts, two for the
    // daughter's son and one for each of the two daughter's daughters, hence 1/4 and 1/8 each; the
    // mother's father is of a farther class and has only a reason. In the third row the sole
    // relative has a count of 0, so the wives take everything, yet that relative still gets a
    // line. The last row has no lines, only the note.
    const Row rows[] = {
        {"husband beside a daughter's children and a farther relative",
         {{1, 0},
          {{"daughter.son", "1"}, {"daughter.daughter", "2"}, {"mother.father", "1"}},
          KinMethod::muhammad},
         {"Zevc (Kocası): zevi'l-erhâm eşin payını düşürmediği için tam payı olan yarım (1/2) "
          "alır; kalan zevi'l-erhâmındır. (Nisâ 4/12; Dürrü'l-Muhtâr 6/791)",
          "Kızının oğlu: zevi'l-erhâmın en yakın sınıfından (Sınıf 1) olduğu için İmam "
          "Muhammed'in usulü (fetvâ) ile 1/4 alır. (Enfâl 8/75; Sirâciyye, zevi'l-erhâm bâbı)",
          "Kızının kızı: zevi'l-erhâmın en yakın sınıfından (Sınıf 1) olduğu için İmam "
          "Muhammed'in usulü (fetvâ) ile herbiri 1/8 alır. (Enfâl 8/75; Sirâciyye, zevi'l-erhâm "
          "bâbı)",
          "Annesinin babası: daha yakın sınıftan olan bulunduğu için pay almaz."},
         "Eşin payından kalan, zevi'l-erhâm arasında İmam Muhammed'in usulü (fetvâ) ile taksim "
         "edildi."},
        {"aunts alone, Abû Yûsuf",
         {{}, {{"father.fullSister", "2"}}, KinMethod::abuYusuf},
         {"Babasının ana-baba bir kız kardeşi: zevi'l-erhâmın en yakın sınıfından (Sınıf 4, 1. "
          "kuşak) olduğu için İmam Ebû Yûsuf'un usulü ile herbiri 1/2 alır. (Enfâl 8/75; "
          "Sirâciyye, zevi'l-erhâm bâbı)"},
         "Vâris bulunmadığından terike zevi'l-erhâm arasında İmam Ebû Yûsuf'un usulü ile taksim "
         "edildi."},
        {"the rest returns to the wives",
         {{0, 2}, {{"daughter.son", "0"}}, KinMethod::muhammad},
         {"Zevce (Hanımı): başka vâris ve zevi'l-erhâm bulunmadığı için dörtte bir (1/4) farz, "
          "kalanı da reddle alırlar; terikenin tamamını eşit paylaşırlar. (Nisâ 4/12; Reddü'l-"
          "Muhtâr 6/788)",
          "Kızının oğlu: kimse yazılmadığı için pay almaz."},
         "Zevi'l-erhâm yok; terike reddle eşe kalır."},
        {"nobody: the treasury",
         {{}, {}, KinMethod::muhammad},
         {},
         "Vâris yok; terike beytülmâle kalır (mevlâ'l-muvâlât, nesebi başkasına ikrar edilen veya "
         "üçte birden fazlasına vasiyet edilen biri varsa bu program onu hesaba katmaz)."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Division division = divideDistantKindred(row.kinCase);
        ASSERT_EQ(division.lines().size(), row.sentences.size());
        for (std::size_t i = 0; i < row.sentences.size(); ++i) {
            // The line holds only a numerator, so the division is passed along with it to supply
            // the denominator for fractions such as 1/8.
            EXPECT_EQ(kinLineSentence(division, division.lines()[i]), row.sentences[i]);
        }
        // The note is checked even when there are no lines, since for the treasury it is the only
        // explanation there is.
        EXPECT_EQ(kinCaseNote(division), row.note);
    }
}

} // namespace
} // namespace harzel::testing
