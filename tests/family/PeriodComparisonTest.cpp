// SPDX-License-Identifier: GPL-3.0-or-later
// A death before 1926 beside Hanafi law: mülk passes by feraiz, so both
// columns are the Hanafi division; mîrî land by the land law; a property of
// unknown kind both side by side. The Hanafi side is never refused for its
// date.
#include "TreeJson.h"
#include "harzel/FamilyComparison.h"

#include <gtest/gtest.h>
#include <string>

namespace harzel::family {
namespace {

using statute::test::treeOf;

std::string columns(const FamilyComparison& comparison) {
    std::string text;
    for (const ComparedPerson& person : comparison.persons) {
        text += text.empty() ? "" : "; ";
        text += person.key + " " + person.hanafi.text() + " " + person.statutory.text();
    }
    return text;
}

// A woman died in 1908 leaving her husband and a daughter: the court gave
// the emlâk 1/4 to the husband and 3/4 to the daughter, the arazi all to the
// daughter.
std::string withProperty(const char* kind) {
    return std::string(R"({"deathDate": "1908-05-01", "sex": "female",
        "spouse": {"id": "H", "alive": true},
        "children": [{"id": "D", "alive": true, "sex": "female"}], "property": ")") +
           kind + "\"}";
}

TEST(PeriodComparison, OttomanPropertyByItsKind) {
    struct Row {
        const char* property;
        const char* columns;
        const char* period;
    };
    const Row rows[] = {
        {"mulk", "H 1/4 1/4; D 3/4 3/4", "ottoman-mulk"},
        {"miri", "D 3/4 1; H 1/4 0", "ottoman-miri-1867"},
        {"unknown", "D 3/4 1; H 1/4 0", "ottoman-miri-1867"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.property);
        const Refusable<FamilyComparison> comparison =
            compareFamily(treeOf(withProperty(row.property)), std::nullopt);
        ASSERT_TRUE(comparison) << comparison.refusal().message;
        EXPECT_EQ(columns(*comparison), row.columns);
        EXPECT_EQ(statute::periodKey(comparison->statutory.period), row.period);
        EXPECT_EQ(comparison->hanafi.family.notes.front(),
                  "Ölüm 4.10.1926'dan önce: özel mülk (emlâk) o zamanın hukukuyla, Hanafi "
                  "feraizine göre geçer (Arazi Kanunnamesi m. 2); Hanafi bölümü o zamanın "
                  "yürürlükteki hukukudur.");
    }
}

// Without the kind, and where the land law cannot divide, the Hanafi
// division still stands, as mülk, with the land law's reason beside it.
TEST(PeriodComparison, TheHanafiSideIsNeverRefusedForItsDate) {
    const Refusable<FamilyComparison> comparison = compareFamily(
        treeOf(R"({"deathDate": "1913-01-01", "sex": "male", "spouse": {"id": "W", "alive": true},
                   "father": {"id": "F", "alive": true}})"),
        std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    EXPECT_EQ(columns(*comparison), "W 1/4 1/4; F 3/4 3/4");
    EXPECT_EQ(comparison->notes.front(),
              "Taşınmazın cinsi girilmediğinden mülk sayıldı; mîrî ise bölünemez: Ölüm 11.12.1912 "
              "ile 13.3.1913 arasında: 1913 tarihli arazi kanununun yürürlük tarihi kaynaklarla "
              "doğrulanamadı; mîrî arazinin hangi kanunla intikal ettiği belli değil.");
    // Mîrî land the 1867 law does not reach: the Hanafi side stands all the same.
    const Refusable<FamilyComparison> miri =
        compareFamily(treeOf(R"({"deathDate": "1900-01-01", "sex": "male", "property": "miri",
                   "father": {"id": "F", "alive": true}})"),
                      std::nullopt);
    ASSERT_TRUE(miri) << miri.refusal().message;
    EXPECT_EQ(columns(*miri), "F 1 1");
    EXPECT_EQ(miri->notes.front(),
              "Medeni Kanun sütunu mülk içindir; mîrî ise bölünemez: 1284 (1867) tarihli arazi "
              "intikal kanunu bu programda yalnız çocuklar ve ölmüş çocuğun çocukları için "
              "hesaplanır; kaynaklar öteki dereceleri farklı sayar: çocuk ya da torun bulunmuyor.");
}

std::string statutoryLines(const FamilyComparison& comparison) {
    std::string text;
    for (const statute::StatutoryHeir& heir : comparison.statutory.heirs) {
        text += text.empty() ? "" : "; ";
        text += heir.key + " " + heir.share.text() + " " + heir.usufruct.text() + " " +
                heir.burden.text();
    }
    return text;
}

// A chain from a mülk estate of 1920: a later death before 1926 passes by
// feraiz too; one under 743 by the 1926 text, the widow's usufruct with it,
// which ends with her in 1999.
TEST(PeriodComparison, AChainFromAMulkEstate) {
    struct Row {
        const char* name;
        const char* son; // his laterDeath
        const char* statutory;
    };
    const Row rows[] = {
        {"SonDiedIn1924", R"({"deathDate": "1924-01-01", "children": [
             {"id": "G", "alive": true, "sex": "male"}, {"id": "H", "alive": true, "sex": "female"}]})",
         "D 1/3 0 0; G 4/9 0 0; H 2/9 0 0"},
        {"SonDiedIn1985", R"({"deathDate": "1985-01-01", "spouseChoice": "usufruct",
             "spouse": {"id": "W", "alive": true, "sex": "female"},
             "children": [{"id": "K", "alive": true, "sex": "male"}]})",
         "D 1/3 0 0; W 0 1/3 0; K 2/3 0 1/3"},
        {"HisWidowDiedIn1999", R"({"deathDate": "1985-01-01", "spouseChoice": "usufruct",
             "spouse": {"id": "W", "alive": true, "sex": "female",
                        "laterDeath": {"deathDate": "1999-01-01",
                                       "children": [{"id": "K", "alive": true, "sex": "male"}]}},
             "children": [{"id": "K", "alive": true, "sex": "male"}]})",
         "D 1/3 0 0; K 2/3 0 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string tree =
            std::string(R"({"deathDate": "1920-01-01", "sex": "male", "property": "mulk",
                "children": [{"id": "S", "alive": true, "sex": "male", "laterDeath": )") +
            row.son + R"(}, {"id": "D", "alive": true, "sex": "female"}]})";
        const Refusable<FamilyComparison> comparison = compareFamily(treeOf(tree), std::nullopt);
        ASSERT_TRUE(comparison) << comparison.refusal().message;
        EXPECT_EQ(statutoryLines(*comparison), row.statutory);
    }
}

// The basis names the article of the law of the date, not today's.
TEST(PeriodComparison, TheBasisCitesTheLawOfTheDate) {
    const Refusable<FamilyComparison> comparison = compareFamily(
        treeOf(R"({"deathDate": "1960-01-01", "sex": "male", "spouse": {"id": "W", "alive": true},
                   "spouseChoice": "ownership",
                   "children": [{"id": "C", "alive": true, "sex": "male"}]})"),
        std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    ASSERT_EQ(comparison->persons.size(), 2u);
    EXPECT_EQ(comparison->persons[0].statutoryBasis, "sağ kalan eş (743 m. 444)");
    EXPECT_EQ(comparison->persons[1].statutoryBasis, "altsoy (743 m. 439)");
}

// Mülk before 1926 is the Hanafi division in both columns: the husband who
// is also her uncle's son stands at two places and is one heir of it, his
// half and his part of the residue added, as the comparison adds them.
TEST(PeriodComparison, APersonOfTwoTiesIsOneHeirOfTheMulk) {
    const Refusable<FamilyComparison> comparison =
        compareFamily(treeOf(R"({"deathDate": "1920-01-01", "sex": "female", "property": "mulk",
                   "spouse": {"id": "H", "sex": "male"}, "grandparents": {
                   "paternalChildren": [{"alive": false, "sex": "male", "children": [
                   {"id": "H", "alive": true, "sex": "male"},
                   {"id": "K", "alive": true, "sex": "male"}]}]}})"),
                      std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    EXPECT_EQ(columns(*comparison), "H 3/4 3/4; K 1/4 1/4");
    ASSERT_EQ(comparison->statutory.heirs.size(), 2u);
}

} // namespace
} // namespace harzel::family
