// SPDX-License-Identifier: GPL-3.0-or-later
// The law of the date of death: the worked cases of each period as a table,
// each period's first day and the day before it, the questions each law
// asks refused with their message, and the properties every division of
// every period keeps over random trees.
#include "TreeJson.h"
#include "TreeMaker.h"
#include "harzel/StatutoryTransmission.h"

#include <gtest/gtest.h>
#include <ostream>

namespace harzel::statute::test {
namespace {

struct PeriodCase {
    const char* name;
    const char* tree;
    const char* period;
    // "KEY share usufruct burden reserved" for each heir in order, joined by "; ".
    const char* heirs;
    const char* disposable;
    const char* state = "0";
    bool verified = true;
};

void PrintTo(const PeriodCase& row, std::ostream* out) {
    *out << row.name;
}

std::string heirLines(const StatutoryDivision& division) {
    std::string lines;
    for (const StatutoryHeir& heir : division.heirs) {
        lines += lines.empty() ? "" : "; ";
        lines += heir.key + " " + heir.share.text() + " " + heir.usufruct.text() + " " +
                 heir.burden.text() + " " + heir.reserved.text();
    }
    return lines;
}

// Beside the spouse, the grandparents dead, one uncle alive and one dead
// with a son: the three texts divide it three ways.
#define UNCLE_AND_COUSIN                                                                           \
    "\"spouse\": true, \"grandparents\": {\"paternalGrandfather\": {\"alive\": false}, "           \
    "\"paternalGrandmother\": {\"alive\": false}, \"paternalChildren\": [{\"id\": \"U\", "         \
    "\"alive\": true}, {\"id\": \"U2\", \"alive\": false, \"children\": [{\"id\": \"K\", "         \
    "\"alive\": true}]}]}"

const PeriodCase cases[] = {
    {"P1_08c_MiriDaughterBesideTheHusband",
     R"({"deathDate": "1908-05-01", "sex": "female", "property": "miri", "spouse": true,
         "children": [{"id": "D", "alive": true}]})",
     "ottoman-miri-1867", "D 1 0 0 0", "0"},
    {"Miri1867_GrandchildrenTakeTheirParentsPart",
     R"({"deathDate": "1900-01-01", "property": "mevkufe", "children": [{"id": "A", "alive": true},
         {"id": "B", "alive": false, "children": [{"id": "B1", "alive": true},
         {"id": "B2", "alive": true}]}]})",
     "ottoman-miri-1867", "A 1/2 0 0 0; B1 1/4 0 0 0; B2 1/4 0 0 0", "0"},
    {"Miri1913_SpouseQuarterBesideChildren",
     R"({"deathDate": "1920-01-01", "property": "miri", "spouse": true,
         "children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true}]})",
     "ottoman-miri-1913", "spouse 1/4 0 0 0; C1 3/8 0 0 0; C2 3/8 0 0 0", "0"},
    {"Miri1913_ParentsAreAReconstruction",
     R"({"deathDate": "1920-01-01", "property": "unknown", "spouse": true,
         "father": {"id": "F", "alive": true}, "mother": {"id": "M", "alive": true}})",
     "ottoman-miri-1913", "spouse 1/4 0 0 0; F 3/8 0 0 0; M 3/8 0 0 0", "0", "0", false},
    {"P2_01_SpouseChoseOwnershipBesideFourChildren",
     R"({"deathDate": "1990-08-09", "spouse": true, "spouseChoice": "ownership",
         "children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true},
         {"id": "C3", "alive": true}, {"id": "C4", "alive": true}]})",
     "mk743-original",
     "spouse 1/4 0 0 1/4; C1 3/16 0 0 9/64; C2 3/16 0 0 9/64; C3 3/16 0 0 9/64; "
     "C4 3/16 0 0 9/64",
     "3/16"},
    {"SpouseChoseTheUsufructBesideChildren",
     R"({"deathDate": "1960-01-01", "spouse": true, "spouseChoice": "usufruct",
         "children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true}]})",
     "mk743-original", "spouse 0 1/2 0 0; C1 1/2 0 1/4 3/8; C2 1/2 0 1/4 3/8", "1/4"},
    {"P2_06_SpouseBesideBothParents",
     R"({"deathDate": "1975-01-01", "spouse": true, "father": {"id": "F", "alive": true},
         "mother": {"id": "M", "alive": true}})",
     "mk743-original", "spouse 1/4 1/2 0 1/4; F 3/8 0 1/4 3/16; M 3/8 0 1/4 3/16", "3/8"},
    {"P2_08_UncleAndCousinBesideTheSpouse", "{\"deathDate\": \"1970-01-01\", " UNCLE_AND_COUSIN "}",
     "mk743-original", "spouse 1/2 1/4 0 1/2; U 1/4 0 1/8 0; K 1/4 0 1/8 0", "1/2"},
    {"P2_09_GrandparentsDeadTheSpouseTakesAll",
     "{\"deathDate\": \"1995-01-01\", " UNCLE_AND_COUSIN "}", "mk743-3678", "spouse 1 0 0 1/2",
     "1/2"},
    {"P3_05_TheUncleTakesAQuarter", "{\"deathDate\": \"2015-01-01\", " UNCLE_AND_COUSIN "}",
     "tmk-2007", "spouse 3/4 0 0 9/16; U 1/4 0 0 0", "7/16"},
    {"Law3678_LivingGrandparentsOnlyBesideTheSpouse",
     R"({"deathDate": "1995-01-01", "spouse": true,
         "grandparents": {"paternalGrandfather": {"id": "PGF", "alive": true},
         "paternalGrandmother": {"alive": false}, "paternalChildren": [{"id": "U", "alive": true}],
         "maternalGrandmother": {"id": "MGM", "alive": true}}})",
     "mk743-3678", "spouse 3/4 0 0 3/8; PGF 1/8 0 0 0; MGM 1/8 0 0 0", "5/8"},
    {"P2_16_ThreeSiblings",
     R"({"deathDate": "1980-01-01", "father": {"alive": false}, "mother": {"alive": false},
         "siblings": [{"id": "S1", "alive": true}, {"id": "S2", "alive": true},
         {"id": "S3", "alive": true}]})",
     "mk743-original", "S1 1/3 0 0 1/12; S2 1/3 0 0 1/12; S3 1/3 0 0 1/12", "3/4"},
    {"P2_32_HalfSiblingThroughHisOwnParent",
     R"({"deathDate": "1980-01-01", "father": {"alive": false,
         "children": [{"id": "H", "alive": true}]}, "mother": {"id": "M", "alive": true}})",
     "mk743-original", "H 1/2 0 0 1/8; M 1/2 0 0 1/4", "5/8"},
    {"RecognisedChildTakesHalfALegitimateChildsPart",
     R"({"deathDate": "1980-01-01", "sex": "male", "children": [{"id": "L", "alive": true},
         {"id": "N", "alive": true, "outOfWedlock": true, "paternity": "recognition"}]})",
     "mk743-original", "L 2/3 0 0 1/2; N 1/3 0 0 1/4", "1/4"},
    {"P2_19_AllOutOfWedlockTakeEqually",
     R"({"deathDate": "1980-01-01", "sex": "male", "children": [
         {"id": "N1", "alive": true, "outOfWedlock": true, "paternity": "judgment"},
         {"id": "N2", "alive": true, "outOfWedlock": true, "paternity": "recognition"}]})",
     "mk743-original", "N1 1/2 0 0 3/8; N2 1/2 0 0 3/8", "1/4"},
    {"NaturalPaternityInheritsNothing",
     R"({"deathDate": "1987-09-10", "sex": "male", "children": [{"id": "L", "alive": true},
         {"id": "N", "alive": true, "outOfWedlock": true, "paternity": "natural"}]})",
     "mk743-original", "L 1 0 0 3/4", "1/4"},
    {"EqualAfterLaw3678",
     R"({"deathDate": "1990-11-23", "sex": "male", "children": [{"id": "L", "alive": true},
         {"id": "N", "alive": true, "outOfWedlock": true}]})",
     "mk743-3678", "L 1/2 0 0 3/8; N 1/2 0 0 3/8", "1/4"},
    {"Law3678_SpouseReserveHalfBesideParents",
     R"({"deathDate": "1995-01-01", "spouse": true, "father": {"id": "F", "alive": true}})",
     "mk743-3678", "spouse 1/2 0 0 1/4; F 1/2 0 0 1/4", "1/2"},
    {"Tmk2002_SiblingsReserveAnEighth",
     R"({"deathDate": "2005-01-01", "siblings": [{"id": "S", "alive": true}]})", "tmk-2002",
     "S 1 0 0 1/8", "7/8"},
    {"NobodyTheTreasuryUnder743", R"({"deathDate": "1950-01-01"})", "mk743-original", "", "1", "1"},
};

class PeriodDivisionTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodDivisionTest, DividesByTheLawOfTheDateOfDeath) {
    const PeriodCase& row = GetParam();
    const Refusable<StatutoryDivision> division = divisionOf(row.tree);
    ASSERT_TRUE(division) << division.refusal().message;
    EXPECT_EQ(periodKey(division->period), row.period);
    EXPECT_EQ(heirLines(*division), row.heirs);
    EXPECT_EQ(division->disposable.text(), row.disposable);
    EXPECT_EQ(division->state.text(), row.state);
    EXPECT_EQ(division->warnings.empty(), row.verified);
}

INSTANTIATE_TEST_SUITE_P(Periods, PeriodDivisionTest, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodOf, EachLawFromItsFirstDay) {
    struct Boundary {
        DeathDate date;
        const char* period; // or the refusal's code
    };
    const Boundary boundaries[] = {
        {{1867, 5, 20}, "MIRI_BEFORE_1867"},
        {{1867, 5, 21}, "ottoman-miri-1867"},
        {{1912, 12, 10}, "ottoman-miri-1867"},
        {{1912, 12, 11}, "MIRI_DATE_UNCERTAIN"},
        {{1913, 3, 13}, "MIRI_DATE_UNCERTAIN"},
        {{1913, 3, 14}, "ottoman-miri-1913"},
        {{1926, 10, 3}, "ottoman-miri-1913"},
        {{1926, 10, 4}, "mk743-original"},
        {{1990, 11, 22}, "mk743-original"},
        {{1990, 11, 23}, "mk743-3678"},
        {{2001, 12, 31}, "mk743-3678"},
        {{2002, 1, 1}, "tmk-2002"},
        {{2007, 5, 9}, "tmk-2002"},
        {{2007, 5, 10}, "tmk-2007"},
    };
    for (const Boundary& b : boundaries) {
        SCOPED_TRACE(b.period);
        const Refusable<Period> period = periodOf(b.date, PropertyKind::miri);
        EXPECT_EQ(period ? periodKey(*period) : period.refusal().code(), b.period);
    }
    EXPECT_EQ(periodKey(*periodOf(DeathDate{1926, 10, 3}, PropertyKind::mulk)), "ottoman-mulk");
    EXPECT_EQ(periodKey(*periodOf(std::nullopt, PropertyKind::unstated)), "tmk-2007");
    EXPECT_EQ(periodLaw(Period::mk743Original),
              "743 sayılı Türk Kanunu Medenisi, 3678 sayılı Kanundan önceki metin");
}

TEST(PeriodDivision, TheSpousesUsufructEndsOnlyUnderThe1926Text) {
    // The same tree a day apart: 22.11.1990 under the 1926 text, 23.11.1990 under 3678.
    const char* before = R"({"deathDate": "1990-11-22", "spouse": true,
        "father": {"id": "F", "alive": true}})";
    const char* after = R"({"deathDate": "1990-11-23", "spouse": true,
        "father": {"id": "F", "alive": true}})";
    EXPECT_EQ(heirLines(*divisionOf(before)), "spouse 1/4 1/2 0 1/4; F 3/4 0 1/2 3/8");
    EXPECT_EQ(heirLines(*divisionOf(after)), "spouse 1/2 0 0 1/4; F 1/2 0 0 1/4");
}

TEST(PeriodDivision, SaysWhenTheCourtAndNotANotaryCertifies) {
    const Refusable<StatutoryDivision> widow =
        divisionOf(R"({"deathDate": "1990-11-22", "spouse": true,
                       "father": {"id": "F", "alive": true}})");
    EXPECT_EQ(widow->court, "Noter bu ölüm için mirasçılık belgesi vermez (ölüm 23.11.1990'dan "
                            "önce ve sağ kalan eş var); belge sulh hukuk mahkemesinden istenir.");
    const Refusable<StatutoryDivision> old =
        divisionOf(R"({"deathDate": "1926-04-03", "property": "miri",
                       "children": [{"id": "C", "alive": true}]})");
    EXPECT_EQ(old->court, "Noter bu ölüm için mirasçılık belgesi vermez (ölüm 4.4.1926'dan "
                          "önce); belge sulh hukuk mahkemesinden istenir.");
    EXPECT_EQ(divisionOf(R"({"deathDate": "1990-11-23", "spouse": true})")->court, "");
}

TEST(PeriodDivision, The1913LawsUnsourcedRulesCarryAWarning) {
    const Refusable<StatutoryDivision> division =
        divisionOf(R"({"deathDate": "1920-01-01", "property": "miri", "spouse": true,
                       "father": {"id": "F", "alive": true}})");
    ASSERT_EQ(division->warnings.size(), 1u);
    EXPECT_EQ(division->warnings[0],
              "1913 tarihli arazi kanununun bu hükmü kaynaklarla doğrulanamadı: ikinci derece "
              "(ana, baba ve altsoyları) ve eşin yanlarındaki 1/4 payı");
}

std::string chainOf(const char* json) {
    const FamilyTree tree = treeOf(json);
    const Refusable<StatutoryDivision> first = divideByStatute(tree);
    EXPECT_TRUE(first);
    const Refusable<Transmission> chain = transmitLaterDeaths(tree, *first);
    EXPECT_TRUE(chain) << chain.refusal().message;
    return chain ? heirLines(chain->result) + " | state " + chain->result.state.text() : "";
}

// Each later death divided by the law of its own date: 1920 by the 1913
// land law, 1960 by the 1926 text, 1995 by 3678, 2015 by the TMK.
TEST(PeriodChain, EachDeathByTheLawOfItsOwnDate) {
    EXPECT_EQ(chainOf(R"({"deathDate": "1920-01-01", "property": "miri", "children": [
        {"id": "A", "alive": true, "laterDeath": {"deathDate": "1960-01-01",
          "spouseChoice": "ownership",
          "spouse": {"id": "W", "alive": true, "laterDeath": {"deathDate": "1995-01-01",
            "children": [{"id": "G", "alive": true}]}},
          "children": [{"id": "G", "alive": true, "laterDeath": {"deathDate": "2015-01-01",
            "spouse": {"id": "S", "alive": true}, "children": [{"id": "H", "alive": true}]}}]}},
        {"id": "B", "alive": true}]})"),
              "B 1/2 0 0 0; S 1/8 0 0 0; H 3/8 0 0 0 | state 0");
}

// A usufruct outlives the death of an owner it burdens, whose heir takes
// the burden with the share, and ends with its holder (TMK 796).
TEST(PeriodChain, AUsufructEndsWithItsHolderOnly) {
    EXPECT_EQ(chainOf(R"({"deathDate": "1975-01-01", "spouse": {"id": "W", "alive": true},
        "spouseChoice": "usufruct", "children": [{"id": "C1", "alive": true,
        "laterDeath": {"deathDate": "2010-01-01", "children": [{"id": "K", "alive": true}]}},
        {"id": "C2", "alive": true}]})"),
              "W 0 1/2 0 0; C2 1/2 0 1/4 3/8; K 1/2 0 1/4 3/8 | state 0");
    EXPECT_EQ(chainOf(R"({"deathDate": "1975-01-01", "spouse": {"id": "W", "alive": true,
        "laterDeath": {"deathDate": "1999-01-01"}},
        "spouseChoice": "usufruct", "children": [{"id": "C1", "alive": true},
        {"id": "C2", "alive": true}]})"),
              "C1 1/2 0 0 3/8; C2 1/2 0 0 3/8 | state 0");
}

// Deaths on the same day go to the court, whatever the date.
TEST(PeriodChain, DeathsOnTheSameDayGoToTheCourt) {
    const FamilyTree tree = treeOf(R"({"deathDate": "2020-03-01", "children": [
        {"id": "A", "alive": true, "laterDeath": {"deathDate": "2020-03-01",
          "children": [{"id": "G", "alive": true}]}}]})");
    const Refusable<Transmission> chain = transmitLaterDeaths(tree, *divideByStatute(tree));
    ASSERT_TRUE(chain) << chain.refusal().message;
    EXPECT_EQ(chain->result.court, "Noter bu ölüm için mirasçılık belgesi vermez (aynı gün ölenler "
                                   "var); belge sulh hukuk mahkemesinden istenir.");
}

struct Refused {
    const char* name;
    const char* tree;
    const char* code;
    const char* message;
};

TEST(PeriodDivision, RefusesWhatTheLawOfTheDateAsksAndTheTreeDoesNotSay) {
    const Refused rows[] = {
        {"MulkIsTheHanafiDivisions",
         R"({"deathDate": "1920-01-01", "property": "mulk", "children": [{"alive": true}]})",
         "MULK_HANAFI",
         "Ölüm 4.10.1926'dan önce ve mülk: miras o zamanın hukukuyla, Hanafi feraizine göre "
         "bölünür; Hanafi bölümünü isteyin"},
        // Feraiz, the law of the mülk, divides a man's wives: the Code's
        // single spouse is no reason before 1926.
        {"MulkOfAManWithTwoWives",
         R"({"deathDate": "1920-01-01", "property": "mulk", "sex": "male",
             "spouse": [true, true], "children": [{"alive": true}]})",
         "MULK_HANAFI",
         "Ölüm 4.10.1926'dan önce ve mülk: miras o zamanın hukukuyla, Hanafi feraizine göre "
         "bölünür; Hanafi bölümünü isteyin"},
        {"UncertainWindowOfThe1913Law",
         R"({"deathDate": "1913-01-01", "property": "miri", "children": [{"alive": true}]})",
         "MIRI_DATE_UNCERTAIN",
         "Ölüm 11.12.1912 ile 13.3.1913 arasında: 1913 tarihli arazi kanununun yürürlük tarihi "
         "kaynaklarla doğrulanamadı; mîrî arazinin hangi kanunla intikal ettiği belli değil"},
        {"Land1867WithoutDescendants",
         R"({"deathDate": "1900-01-01", "property": "miri", "father": {"alive": true}})",
         "MIRI_1867_PARTIAL",
         "1284 (1867) tarihli arazi intikal kanunu bu programda yalnız çocuklar ve ölmüş çocuğun "
         "çocukları için hesaplanır; kaynaklar öteki dereceleri farklı sayar: çocuk ya da torun "
         "bulunmuyor"},
        {"AdopteeBefore1926",
         R"({"deathDate": "1920-01-01", "property": "miri",
             "children": [{"name": "Ali", "alive": true, "adopted": true}]})",
         "ADOPTION_PRE1926",
         "Ali (children[0]) evlatlıktır: 4.10.1926'dan önceki arazi intikalinde evlatlık bu "
         "programda hesaplanmaz"},
        {"UnworthyBefore1926",
         R"({"deathDate": "1920-01-01", "property": "miri",
             "children": [{"alive": true, "status": "unworthy"}]})",
         "STATUS_PRE1926",
         "children[0]: 4.10.1926'dan önceki mîrî arazide mirastan yoksunluk ve mirasçılıktan "
         "çıkarma bu programda hesaplanmaz (mîrî arazi vasiyet edilemezdi)"},
        {"SpouseChoiceBesideDescendants",
         R"({"deathDate": "1926-10-04", "spouse": true, "children": [{"alive": true}]})",
         "SPOUSE_CHOICE",
         "Sağ kalan eş (ölüm 23.11.1990'dan önce): mirasın 1/2'sinde intifa hakkını mı, "
         "1/4'ünde mülkiyeti mi seçti? (\"spouseChoice\": \"usufruct\" ya da \"ownership\"; eski "
         "veraset ilamında yazar, seçim yapılmamışsa mahkeme belirler; 743 m. 444)"},
        {"DeceasedsSexForAChildOutOfWedlock",
         R"({"deathDate": "1980-01-01", "children": [{"alive": true, "outOfWedlock": true}]})",
         "SEX_REQUIRED",
         "Evlilik dışı çocuk girildiğinden mirasbırakanın cinsiyeti girilmelidir (743 m. 443)"},
        {"KindOfPaternity",
         R"({"deathDate": "1980-01-01", "sex": "male",
             "children": [{"name": "Can", "alive": true, "outOfWedlock": true}]})",
         "PATERNITY",
         "Can (children[0]): Evlilik dışı çocuğun babalığının türü girilmelidir (\"paternity\": "
         "\"recognition\" tanıma, \"judgment\" şahsi hükümlü babalık hükmü ya da \"natural\" "
         "yalnız mali sonuçlu babalık; 743 m. 443)"},
        {"TheGapAfterTheConstitutionalCourt",
         R"({"deathDate": "1987-09-11", "sex": "male", "children": [{"name": "Can",
             "alive": true, "outOfWedlock": true, "paternity": "recognition"}]})",
         "PATERNITY_GAP",
         "Can (children[0]): Ölüm 11.9.1987 ile 22.11.1990 arasında; Anayasa Mahkemesinin 743 "
         "m. 443 kararından 3678 sayılı Kanuna kadar evlilik dışı çocuğun babasına mirasçılığı "
         "kanunda düzenlenmemiştir, bu program hesaplamaz"},
        {"Article442", R"({"deathDate": "1950-01-01", "art442": true})", "ART442",
         "Büyük büyükana ve büyükbabaların, büyükana ve büyükbabaların kardeşlerinin ömür boyu "
         "intifa hakkı (743 m. 442) bu programda hesaplanmaz"},
        {"PropertyNotAKind", R"({"deathDate": "1920-01-01", "property": "tarla"})", "BAD_INPUT",
         "Geçersiz giriş: property \"mulk\", \"miri\", \"mevkufe\" ya da \"unknown\" olmalıdır"},
    };
    for (const Refused& row : rows) {
        SCOPED_TRACE(row.name);
        const Refusable<StatutoryDivision> division = divisionOf(row.tree);
        ASSERT_FALSE(division);
        EXPECT_EQ(division.refusal().code(), row.code);
        EXPECT_EQ(division.refusal().message, row.message);
    }
}

// Every period over random trees: the ownership shares and the State's add
// up to one (a usufruct is never counted in them), every reserved share and
// every burden lies between 0 and the share.
TEST(PeriodDivisionProperties, OwnershipAddsUpAndUsufructStaysOutside) {
    const char* dates[] = {"1900-01-01", "1920-01-01", "1960-01-01", "1988-01-01",
                           "1995-01-01", "2005-01-01", "2020-01-01"};
    // What a random tree may be refused for in a period that reaches only part of a family.
    const std::vector<std::string> expected = {"MIRI_1867_PARTIAL", "ADOPTION_PRE1926",
                                               "STATUS_PRE1926"};
    TreeMaker maker(19261004, false);
    int divided = 0;
    for (int i = 0; i < 700; ++i) {
        Json tree = maker.tree();
        tree["deathDate"] = dates[i % 7];
        tree["property"] = "miri";
        tree["spouseChoice"] = i % 2 == 0 ? "usufruct" : "ownership";
        SCOPED_TRACE(tree.dump());
        const Refusable<StatutoryDivision> division = divisionOf(tree.dump());
        if (!division) {
            EXPECT_NE(std::find(expected.begin(), expected.end(), division.refusal().code()),
                      expected.end());
            continue;
        }
        ++divided;
        Fraction owned = division->state;
        Fraction usufructs;
        Fraction burdens;
        for (const StatutoryHeir& heir : division->heirs) {
            owned += heir.share;
            usufructs += heir.usufruct;
            burdens += heir.burden;
            EXPECT_TRUE(Fraction() <= heir.reserved && heir.reserved <= heir.share);
            EXPECT_TRUE(Fraction() <= heir.burden && heir.burden <= heir.share);
            EXPECT_TRUE(Fraction() <= heir.usufruct && heir.usufruct <= Fraction(1, 2));
        }
        EXPECT_EQ(owned, Fraction::whole(1));
        // The usufruct lies wholly on the other owners' shares.
        EXPECT_EQ(burdens, usufructs);
    }
    EXPECT_GT(divided, 400);
}

} // namespace
} // namespace harzel::statute::test
