// SPDX-License-Identifier: GPL-3.0-or-later
// The law's worked cases and the rules of each parentela, as a table: the
// tree, the parentela called, each heir with his share and reserved share,
// and the disposable part.
#include "TreeJson.h"

#include <gtest/gtest.h>
#include <ostream>

namespace harzel::statute::test {
namespace {

// Feeds each row's JSON tree to divisionOf and compares the parentela, the heirs, the disposable
// part and the State's part with the row. The heirs are flattened by heirLines into one line of
// text, so a single comparison covers their order, keys, shares and reserved shares. Two further
// tests check what the table leaves out: names, paths, roles and the Turkish wording of labels and
// notes. Fractions are compared as text, which works because they are written in lowest terms.
struct DivisionCase {
    const char* name;
    // A person without an "id" is known in the heirs column by his path, such as
    // children[1].children[0]; a spouse without one is simply "spouse".
    const char* tree;
    // 0 when no parentela is called: the spouse takes everything or, without a spouse, the State
    // does.
    Parentela parentela;
    // "KEY share reserved" for each heir in order, joined by "; ".
    const char* heirs;
    // What the reserved shares leave of the whole. For a spouse and two children they are 1/4,
    // 3/16 and 3/16, together 5/8, so 3/8 is disposable.
    const char* disposable;
    // Defaults to nothing, since the State takes only where there is no heir at all; such a row
    // must give this last column itself.
    const char* state = "0";
};

// Test names and failures show the row by its name.
void PrintTo(const DivisionCase& row, std::ostream* out) {
    *out << row.name;
}

// Writes the heirs in the format of the heirs column, for example "C1 1/2 1/4; C2 1/2 1/4". The
// two must change together, or every row with an heir fails. A division without heirs gives an
// empty string, which is what the row for the State expects.
std::string heirLines(const StatutoryDivision& division) {
    std::string lines;
    for (const StatutoryHeir& heir : division.heirs) {
        // The separator goes in front of every heir but the first, so the line never ends in "; ".
        lines += lines.empty() ? "" : "; ";
        lines += heir.key + " " + heir.share.text() + " " + heir.reserved.text();
    }
    return lines;
}

const DivisionCase cases[] = {
    // The law's worked cases.
    {"C01_TwoChildren",
     R"({"children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true}]})", 1,
     "C1 1/2 1/4; C2 1/2 1/4", "1/2"},
    {"C05_SpouseTwoChildren",
     R"({"spouse": true, "children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true}]})",
     1, "spouse 1/4 1/4; C1 3/8 3/16; C2 3/8 3/16", "3/8"},
    {"C06_SpouseThreeChildren",
     R"({"spouse": true, "children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true},
         {"id": "C3", "alive": true}]})",
     1, "spouse 1/4 1/4; C1 1/4 1/8; C2 1/4 1/8; C3 1/4 1/8", "3/8"},
    {"C07_ThirdChildAdopted",
     R"({"children": [{"id": "C1", "alive": true}, {"id": "C2", "alive": true},
         {"id": "C3", "alive": true, "adopted": true}]})",
     1, "C1 1/3 1/6; C2 1/3 1/6; C3 1/3 1/6", "1/2"},
    {"C20_BothParents",
     R"({"father": {"id": "F", "alive": true}, "mother": {"id": "M", "alive": true}})", 2,
     "F 1/2 1/8; M 1/2 1/8", "3/4"},
    {"C21_SpouseBothParents",
     R"({"spouse": true, "father": {"id": "F", "alive": true}, "mother": {"id": "M", "alive": true}})",
     2, "spouse 1/2 1/2; F 1/4 1/16; M 1/4 1/16", "3/8"},
    {"C30_DiedTogetherWithParents",
     R"({"father": {"id": "Ali", "alive": false, "children": [{"id": "Ugur", "alive": true},
         {"id": "Aysegul", "alive": true}]}, "mother": {"id": "Gonul", "alive": false},
         "siblings": [{"id": "Bugra", "alive": false}],
         "grandparents": {"maternalChildren": [{"id": "Coskun", "alive": true}]}})",
     2, "Ugur 1/2 0; Aysegul 1/2 0", "1"},
    {"C40_MothersFatherWithoutIssue",
     R"({"father": {"id": "F", "alive": false}, "mother": {"id": "M", "alive": false},
         "grandparents": {"paternalGrandfather": {"id": "BB", "alive": true},
         "paternalGrandmother": {"id": "BA", "alive": true},
         "maternalGrandfather": {"id": "AB", "alive": false},
         "maternalGrandmother": {"id": "AA", "alive": true}}})",
     3, "BB 1/4 0; BA 1/4 0; AA 1/2 0", "1"},
    {"C50_SpouseGrandmotherUncle",
     R"({"spouse": true, "grandparents": {"paternalGrandfather": {"id": "PGF", "alive": false},
         "paternalGrandmother": {"id": "PGM", "alive": true},
         "paternalChildren": [{"id": "U1", "alive": true},
         {"id": "U2", "alive": false, "children": [{"id": "K", "alive": true}]}]}})",
     3, "spouse 3/4 9/16; PGM 1/8 0; U1 1/8 0", "7/16"},
    {"C60_OneChild", R"({"children": [{"id": "C", "alive": true}]})", 1, "C 1 1/2", "1/2"},
    {"C70_DaughterDiedWithHer",
     R"({"spouse": {"alive": true, "id": "Sami"}, "children": [{"id": "Sinan", "alive": true},
         {"id": "Burcu", "alive": false}]})",
     1, "Sami 1/4 1/4; Sinan 3/4 3/8", "3/8"},

    // First parentela: per stirpes at every degree, one person through two stirpes.
    {"GrandchildrenRepresentTheirFather",
     R"({"children": [{"alive": true}, {"alive": false, "children": [{"alive": true},
         {"alive": false, "children": [{"alive": true}]}, {"alive": false}]}]})",
     1,
     "children[0] 1/2 1/4; children[1].children[0] 1/4 1/8; "
     "children[1].children[1].children[0] 1/4 1/8",
     "1/2"},
    {"ChildOfMarriedCousinsTakesThroughBoth",
     R"({"children": [
         {"alive": false, "children": [{"id": "C", "alive": true},
           {"alive": false, "children": [{"id": "T", "alive": true}]}]},
         {"alive": false, "children": [{"id": "F", "alive": true},
           {"alive": false, "children": [{"id": "T", "alive": true}]}]}]})",
     1, "C 1/4 1/8; T 1/2 1/4; F 1/4 1/8", "1/2"},
    {"UnworthyChildIsRepresented",
     R"({"children": [{"id": "A", "alive": true}, {"id": "B", "alive": true, "status": "unworthy",
         "children": [{"id": "B1", "alive": true}, {"id": "B2", "alive": true}]}]})",
     1, "A 1/2 1/4; B1 1/4 1/8; B2 1/4 1/8", "1/2"},
    {"DisinheritedChildWithoutIssueDropsOut",
     R"({"spouse": true, "children": [{"id": "A", "alive": true},
         {"id": "B", "alive": true, "status": "disinherited"}]})",
     1, "spouse 1/4 1/4; A 3/4 3/8", "3/8"},
    {"AdopteeOfAChildDoesNotRepresentHim",
     R"({"children": [{"alive": false, "children": [{"id": "G", "alive": true, "adopted": true}]}],
         "mother": {"id": "M", "alive": true}})",
     2, "M 1 1/4", "3/4"},

    // Second parentela: full and half siblings, a side with nobody.
    {"FullAndMaternalHalfSibling",
     R"({"father": {"alive": false}, "mother": {"alive": false,
         "children": [{"id": "H", "alive": true}]}, "siblings": [{"id": "S", "alive": true}]})",
     2, "H 1/4 0; S 3/4 0", "1"},
    {"FatherFullSiblingMaternalHalfSibling",
     R"({"father": {"id": "F", "alive": true}, "mother": {"alive": false,
         "children": [{"id": "H", "alive": true}]}, "siblings": [{"id": "S", "alive": true}]})",
     2, "F 1/2 1/8; H 1/4 0; S 1/4 0", "7/8"},
    {"FatherAliveKeepsHisHalfFromHisOtherChildren",
     R"({"father": {"id": "F", "alive": true, "children": [{"id": "P", "alive": true}]},
         "mother": {"id": "M", "alive": true}})",
     2, "F 1/2 1/8; M 1/2 1/8", "3/4"},
    {"SpouseAndNephewsPerStirpes",
     R"({"spouse": true, "siblings": [{"id": "S", "alive": true},
         {"alive": false, "children": [{"id": "N1", "alive": true}, {"id": "N2", "alive": true}]}]})",
     2, "spouse 1/2 1/2; S 1/4 0; N1 1/8 0; N2 1/8 0", "1/2"},
    {"SiblingsReservedBefore2007",
     R"({"deathDate": "2007-05-09", "siblings": [{"id": "S1", "alive": true},
         {"id": "S2", "alive": true}]})",
     2, "S1 1/2 1/16; S2 1/2 1/16", "7/8"},
    {"SiblingsNotReservedFrom10May2007",
     R"({"deathDate": "2007-05-10", "siblings": [{"id": "S1", "alive": true},
         {"id": "S2", "alive": true}]})",
     2, "S1 1/2 0; S2 1/2 0", "1"},
    {"ParentsOnlyDisposable",
     R"({"deathDate": "2024-03-01", "father": {"id": "F", "alive": true},
         "mother": {"id": "M", "alive": true}})",
     2, "F 1/2 1/8; M 1/2 1/8", "3/4"},

    // Third parentela: branches and sides, cousins with and without a spouse.
    {"SpouseAndFourGrandparents",
     R"({"spouse": true, "grandparents": {"paternalGrandfather": {"id": "PGF", "alive": true},
         "paternalGrandmother": {"id": "PGM", "alive": true},
         "maternalGrandfather": {"id": "MGF", "alive": true},
         "maternalGrandmother": {"id": "MGM", "alive": true}}})",
     3, "spouse 3/4 9/16; PGF 1/16 0; PGM 1/16 0; MGF 1/16 0; MGM 1/16 0", "7/16"},
    {"CousinsRepresentGrandmotherKeepsHerBranch",
     R"({"grandparents": {"paternalChildren": [{"alive": false, "children": [{"id": "K1", "alive": true}]}],
         "maternalGrandmother": {"id": "MGM", "alive": true,
         "children": [{"id": "T", "alive": true}]}}})",
     3, "K1 1/2 0; MGM 1/2 0", "1"},
    {"SpouseTakesAllWhenOnlyCousinsRemain",
     R"({"spouse": true, "grandparents": {"paternalChildren": [{"alive": false,
         "children": [{"id": "K", "alive": true}]}]}})",
     0, "spouse 1 3/4", "1/4"},
    {"FullUncleTakesInBothBranchesHalfUncleInOne",
     R"({"grandparents": {"paternalChildren": [{"id": "U", "alive": true}],
         "paternalGrandfather": {"alive": false, "children": [{"id": "H", "alive": true}]}}})",
     3, "H 1/4 0; U 3/4 0", "1"},

    // One related through two stocks takes in each (Tapu Sicili Uygulamaları,
    // 2014, p. 226: the grandson of two predeceased sons' children).
    {"DescendantOfTwoStocksTakesInEach",
     R"({"children": [{"alive": false, "children": [{"id": "C", "alive": true},
         {"id": "D", "alive": false, "children": [{"id": "T", "alive": true}]}]},
         {"alive": false, "children": [{"id": "E", "alive": false, "children": [
         {"id": "T", "alive": true}]}, {"id": "F", "alive": true}]}]})",
     1, "C 1/4 1/8; T 1/2 1/4; F 1/4 1/8", "1/2"},

    // Nobody of the three parentelae.
    {"SpouseAlone", R"({"spouse": {"alive": true}})", 0, "spouse 1 3/4", "1/4"},
    {"StateTakes", R"({"spouse": {"alive": false}, "children": [{"alive": false}]})", 0, "", "1",
     "1"},
    {"UnworthySpouseTakesNothing",
     R"({"spouse": {"alive": true, "status": "unworthy"}, "mother": {"id": "M", "alive": true}})",
     2, "M 1 1/4", "3/4"},
};

// Gives every row a test of its own, so one failing tree does not hide the results of the others.
class StatutoryDivisionTest : public testing::TestWithParam<DivisionCase> {};

// The division is made once and its four results are checked separately with EXPECT, so a wrong
// share still lets the disposable part and the State's part be reported.
TEST_P(StatutoryDivisionTest, DividesAsTheCode) {
    const DivisionCase& c = GetParam();
    const Refusable<StatutoryDivision> division = divisionOf(c.tree);
    // A refused tree has no division to look into, so the test must stop here; the refusal's
    // message tells which rule the tree broke.
    ASSERT_TRUE(division) << division.refusal().message;
    EXPECT_EQ(division->parentela, c.parentela);
    // The order counts as well: the same heirs with the same shares in another order would fail.
    EXPECT_EQ(heirLines(*division), c.heirs);
    // The row must hold the reduced form. A row saying "2/8" could never match, because the
    // fraction writes itself as "1/4".
    EXPECT_EQ(division->disposable.text(), c.disposable);
    EXPECT_EQ(division->state.text(), c.state);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made only
// of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, StatutoryDivisionTest, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks at the fields of an heir that heirLines does not write, on a tree with one uncle on the
// father's side and one cousin on the mother's. There is no spouse, so the cousin may represent
// his dead parent and both are heirs.
TEST(StatutoryDivision, GivesRolesPathsAndNames) {
    const Refusable<StatutoryDivision> division = divisionOf(
        R"({"grandparents": {"paternalChildren": [{"id": "U", "name": "Ahmet", "alive": true}],
            "maternalChildren": [{"alive": false, "children": [{"alive": true}]}]}})");
    ASSERT_TRUE(division);
    // Must stop the test on a mismatch, because the two heirs are then taken by index.
    ASSERT_EQ(division->heirs.size(), 2u);
    // The father's side is listed before the mother's, which fixes who stands at 0 and at 1.
    const StatutoryHeir& uncle = division->heirs[0];
    EXPECT_EQ(uncle.name, "Ahmet");
    // The path is kept even though this person has an "id". It is a list because one person may
    // stand in several places of the tree; here there is just one.
    EXPECT_EQ(uncle.paths, std::vector<std::string>{"grandparents.paternalChildren[0]"});
    EXPECT_EQ(uncle.roles, std::vector<StatuteRole>{StatuteRole::uncleOrAunt});
    const StatutoryHeir& cousin = division->heirs[1];
    // The cousin has neither id nor name, so his key is the path to his place in the tree.
    EXPECT_EQ(cousin.key, "grandparents.maternalChildren[0].children[0]");
    // The role follows from his depth: he is a child of an entry in the list of the grandparents'
    // children, not such an entry himself.
    EXPECT_EQ(cousin.roles, std::vector<StatuteRole>{StatuteRole::cousinOrFurther});
    // roleKey gives a fixed English identifier, while roleText and parentelaText give Turkish
    // wording for the reader.
    EXPECT_EQ(roleKey(StatuteRole::cousinOrFurther), "cousin-or-further");
    EXPECT_EQ(roleText(StatuteRole::uncleOrAunt), "amca, hala, dayı, teyze");
    EXPECT_EQ(parentelaText(3), "3. zümre (büyükana, büyükbaba ve altsoyları)");
}

TEST(StatutoryDivision, NotesThatOneOfTwoLinesTakesInEach) {
    const Refusable<StatutoryDivision> division =
        divisionOf(R"({"children": [{"alive": false, "children": [{"id": "T", "name": "Tuna",
            "alive": true}, {"alive": true}]}, {"alive": false, "children": [
            {"id": "T", "alive": true}]}]})");
    ASSERT_TRUE(division);
    EXPECT_EQ(division->heirs[0].share.text(), "3/4");
    EXPECT_EQ(division->notes.back(),
              "Tuna (T) mirasbırakana birden fazla koldan hısımdır; her kolda ayrı pay alır ve "
              "payları toplanır (TMK 495/3, 496/2, 497/2: halefiyet her kökte ayrı işler).");
}

TEST(StatutoryDivision, NotesNameTheArticles) {
    const Refusable<StatutoryDivision> division = divisionOf(
        R"({"spouse": true, "children": [{"name": "Ayşe", "alive": true, "adopted": true}]})");
    ASSERT_TRUE(division);
    const std::vector<std::string> expected = {
        "Mirasbırakanın altsoyu mirasçıdır; çocuklar eşit pay alır, ölmüş bir çocuğun yerini her "
        "derecede kendi altsoyu alır (TMK 495).",
        "Sağ kalan eş altsoyla birlikte mirasın 1/4'ünü alır (TMK 499/1).",
        "Ayşe, çocuğu evlatlıktır; evlat edinenin altsoyu gibi mirasçı olur (TMK 500).",
        "Saklı paylar: altsoy için yasal payın 1/2'si, ana ve babadan her biri için 1/4'ü, sağ "
        "kalan eş için altsoy veya ana-baba zümresiyle birlikte yasal payın tamamı, diğer "
        "hâllerde 3/4'ü (TMK 506). Tasarruf nisabı: 3/8 (TMK 505).",
    };
    EXPECT_EQ(division->notes, expected);
}

// A spouse whose key a relative also carries is one heir: the key the
// ledger files him under is its own, not a view of a key made for the call.
TEST(StatutoryDivision, ASpousesKeyGivenTwiceIsOneHeir) {
    for (const char* spouse : {R"({"id": "K-the-spouse-with-a-long-key", "name": "Kerem"})",
                               R"({"id": "K", "name": "Kerem"})"}) {
        SCOPED_TRACE(spouse);
        const nlohmann::json spouseJson = nlohmann::json::parse(spouse);
        const std::string key = spouseJson["id"];
        const std::string tree = std::string(R"({"sex": "female", "spouse": )") + spouse +
                                 R"(, "children": [{"id": ")" + key +
                                 R"(", "alive": true}, {"id": "C", "alive": true}]})";
        const Refusable<StatutoryDivision> division = divisionOf(tree);
        ASSERT_TRUE(division) << division.refusal().message;
        ASSERT_EQ(division->heirs.size(), 2u);
        EXPECT_EQ(division->heirs[0].key, key);
        EXPECT_EQ(division->heirs[0].share.text(), "5/8");
        EXPECT_EQ(division->heirs[1].share.text(), "3/8");
    }
}

} // namespace
} // namespace harzel::statute::test
