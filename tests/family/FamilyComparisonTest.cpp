// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of both laws for whole families: each person's shares,
// amounts, the reason and the article behind them. The figures are those the
// command line printed for the same trees before the comparison moved into
// the engine.
#include "harzel/FamilyComparison.h"

#include "TreeJson.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace harzel::family {
namespace {

using statute::test::treeOf;

// The expected result for one person, with fractions as reduced text. The difference is the Hanafi
// share minus the Code's, so 1/8 against 1/4 reads -1/8.
struct PersonRow {
    std::string key;
    std::string hanafi;
    std::string statutory;
    std::string reserved;
    std::string difference;
    // Empty when the row gives no estate figures. With figures, a person who takes nothing under
    // one law has the amount 0 there, as the parents do under the Code.
    std::optional<Kurus> hanafiAmount;
    std::optional<Kurus> statutoryAmount;
};

struct FamilyRow {
    const char* name;
    const char* tree;
    std::optional<EstateFigures> figures;
    std::vector<PersonRow> persons;
    // What is left after the reserved shares: in the first row 1 - 1/4 - 3 x 1/8 = 3/8.
    const char* disposable;
};

void PrintTo(const FamilyRow& row, std::ostream* out) {
    *out << row.name;
}

// Both laws first take 100,000 and 200,000 off 10,000,000, which leaves 9,700,000, and then cut
// the bequest of 5,000,000 to their own limit. Hanafi law allows a third, 3,233,333, so the
// husband's half of the rest is 3,233,333, rounded down. The Code allows the disposable part, 1/2
// in his row, so 4,850,000 stays and his half is 2,425,000.
const EstateFigures estateWithDeductions{10'000'000, 100'000, 200'000, 5'000'000, false};

const FamilyRow families[] = {
    {"AdoptedSonTakesOnlyByTheCode",
     R"({"sex": "male", "spouse": true, "children": [
        {"id": "S", "alive": true, "sex": "male"},
        {"id": "D", "alive": true, "sex": "female", "name": "Ayşe"},
        {"id": "A", "alive": true, "sex": "male", "adopted": true}]})",
     std::nullopt,
     {{"spouse", "1/8", "1/4", "1/4", "-1/8", {}, {}},
      {"S", "7/12", "1/4", "1/8", "1/3", {}, {}},
      {"D", "7/24", "1/4", "1/8", "1/24", {}, {}},
      {"A", "0", "1/4", "1/8", "-1/4", {}, {}}},
     "3/8"},
    {"SistersChildrenAreDistantKindred",
     R"({"sex": "female", "spouse": {"alive": true, "id": "H"}, "mother": {"alive": false},
        "siblings": [{"alive": false, "sex": "female", "children": [
            {"id": "N1", "alive": true, "sex": "male"},
            {"id": "N2", "alive": true, "sex": "female"}]}]})",
     estateWithDeductions,
     {{"H", "1/2", "1/2", "1/2", "0", 3'233'333, 2'425'000},
      {"N1", "1/3", "1/4", "0", "1/12", 2'155'555, 1'212'500},
      {"N2", "1/6", "1/4", "0", "-1/12", 1'077'777, 1'212'500}},
     "1/2"},
    {"ParentsTakeOnlyByHanafiLaw",
     R"({"sex": "male", "spouse": {"alive": true, "name": "Fatma"},
        "father": {"id": "F", "alive": true}, "mother": {"id": "M", "alive": true},
        "siblings": [{"id": "B", "alive": true, "sex": "male"}],
        "children": [{"id": "D1", "alive": true, "sex": "female"},
                     {"id": "D2", "alive": true, "sex": "female"}]})",
     estateWithDeductions,
     {{"spouse", "1/9", "1/4", "1/4", "-5/36", 718'518, 1'515'625},
      {"D1", "8/27", "3/8", "3/16", "-17/216", 1'916'049, 2'273'437},
      {"D2", "8/27", "3/8", "3/16", "-17/216", 1'916'049, 2'273'437},
      {"F", "4/27", "0", "0", "4/27", 958'024, 0},
      {"M", "4/27", "0", "0", "4/27", 958'024, 0}},
     "3/8"},
    // The father takes his sixth beside the daughter and the residue as an
    // agnate: both lines are his.
    {"FatherTakesTheSixthAndTheResidue",
     R"({"sex": "male", "father": {"id": "F", "alive": true},
        "children": [{"id": "D", "alive": true, "sex": "female"}]})",
     EstateFigures{120'000, 0, 0, 0, false},
     {{"D", "1/2", "1", "1/2", "-1/2", 60'000, 120'000}, {"F", "1/2", "0", "0", "1/2", 60'000, 0}},
     "1/2"},
    {"PaternalGrandfatherTakesTheSixthAndTheResidue",
     R"({"sex": "female", "grandparents": {"paternalGrandfather": {"id": "G", "alive": true}},
        "children": [{"id": "D1", "alive": true, "sex": "female"},
                     {"id": "D2", "alive": true, "sex": "female"}]})",
     EstateFigures{90'000, 0, 0, 0, false},
     {{"D1", "1/3", "1/2", "1/4", "-1/6", 30'000, 45'000},
      {"D2", "1/3", "1/2", "1/4", "-1/6", 30'000, 45'000},
      {"G", "1/3", "0", "0", "1/3", 30'000, 0}},
     "1/2"},
};

class FamilyComparisonRows : public testing::TestWithParam<FamilyRow> {};

TEST_P(FamilyComparisonRows, GivesEachPersonBothLawsShares) {
    const FamilyRow& row = GetParam();
    const Refusable<FamilyComparison> comparison = compareFamily(treeOf(row.tree), row.figures);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    ASSERT_EQ(comparison->persons.size(), row.persons.size());
    // Every person's Hanafi share, each counted once, adds up to the whole.
    statute::Fraction hanafiTotal;
    for (const ComparedPerson& person : comparison->persons) {
        hanafiTotal += person.hanafi;
    }
    EXPECT_EQ(hanafiTotal.text(), "1");
    for (std::size_t i = 0; i < row.persons.size(); ++i) {
        const PersonRow& expected = row.persons[i];
        const ComparedPerson& person = comparison->persons[i];
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(person.key, expected.key);
        EXPECT_EQ(person.hanafi.text(), expected.hanafi);
        EXPECT_EQ(person.statutory.text(), expected.statutory);
        EXPECT_EQ(person.reserved.text(), expected.reserved);
        EXPECT_EQ(person.difference().text(), expected.difference);
        EXPECT_EQ(person.hanafiAmount, expected.hanafiAmount);
        EXPECT_EQ(person.statutoryAmount, expected.statutoryAmount);
        // A share under either law comes with its reason, and so does a zero:
        // why he takes nothing under that law.
        EXPECT_FALSE(person.hanafiReason.empty());
        EXPECT_FALSE(person.statutoryBasis.empty());
    }
    EXPECT_EQ(comparison->disposable.text(), row.disposable);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyComparisonRows, testing::ValuesIn(families),
                         [](const testing::TestParamInfo<FamilyRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(FamilyComparison, NamesTheReasonAndTheArticleOfEachShare) {
    // The row is picked by position, so inserting one before it in the table changes the family
    // tested here.
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(families[2].tree), std::nullopt);
    ASSERT_TRUE(comparison);
    const std::vector<ComparedPerson>& persons = comparison->persons;
    EXPECT_EQ(persons[0].name, "Fatma");
    EXPECT_EQ(persons[0].path, "spouse");
    // The sentence gives the share before the base is raised: 1/8 here, though the wife's final
    // share in this family is 1/9.
    EXPECT_EQ(persons[0].hanafiReason,
              "Zevce (Hanımı): kızı bulunduğu için dörtte bir yerine sekizde bir (1/8) alır. "
              "(Nisâ 4/12)");
    EXPECT_EQ(persons[0].statutoryBasis, "sağ kalan eş (TMK 499)");
    EXPECT_EQ(persons[1].hanafiReason,
              "Kızı: birden çok oldukları ve kendilerini asabe yapan bir erkek bulunmadığı için "
              "üçte ikiyi (2/3) paylaşırlar. (Nisâ 4/11)");
    EXPECT_EQ(persons[1].statutoryBasis, "altsoy (TMK 495)");
    EXPECT_EQ(persons[4].path, "mother");
    EXPECT_EQ(persons[4].hanafiReason,
              "Anası: kızı bulunduğu için üçte bir yerine altıda bir (1/6) alır. (Nisâ 4/11)");
}

TEST(FamilyComparison, GivesTheDistantKindredsSentence) {
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(families[1].tree), std::nullopt);
    ASSERT_TRUE(comparison);
    // A distant relative's sentence carries the final share: the husband leaves 1/2, and two parts
    // for the nephew against one for the niece make his 1/3.
    EXPECT_EQ(comparison->persons[1].hanafiReason,
              "Ana-baba bir kız kardeşinin oğlu: zevi'l-erhâmın en yakın sınıfından (Sınıf 3) "
              "olduğu için İmam Muhammed'in usulü (fetvâ) ile 1/3 alır. (Enfâl 8/75; "
              "Sirâciyye, zevi'l-erhâm bâbı)");
    EXPECT_EQ(comparison->persons[1].statutoryBasis, "kardeşin altsoyu (TMK 496)");
}

TEST(FamilyComparison, PassesOnTheCountingsRefusal) {
    const Refusable<FamilyComparison> comparison = compareFamily(
        treeOf(R"({"sex": "male", "children": [{"name": "Deniz", "alive": true}]})"), std::nullopt);
    ASSERT_FALSE(comparison);
    // source tells whether the tree or the composition refused, and so which of the two members
    // holds the code; the message is read the same way for both.
    EXPECT_EQ(comparison.refusal().source, ComparisonRefusal::Source::tree);
    EXPECT_EQ(comparison.refusal().tree.code(), "SEX_MISSING");
    EXPECT_EQ(comparison.refusal().message,
              "Deniz (children[0]) için cinsiyet (erkek/kadın) girilmelidir");
}

} // namespace
} // namespace harzel::family
