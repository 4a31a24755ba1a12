// SPDX-License-Identifier: GPL-3.0-or-later
// The estate settled by another school's division: the treasury's part is an
// amount of its own, cut as a person's is, and the heirs' amounts, the
// treasury's and the kuruş left over add up to what the heirs share.
#include "harzel/SchoolSettlement.h"

#include "harzel/HeirClasses.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace harzel {
namespace {

__extension__ using Wide = __int128;

// The largest whole kuruş not above the exact part.
bool cutToTheKurus(Kurus amount, Kurus divided, std::int64_t share, std::int64_t denominator) {
    const Wide exact = Wide{divided} * share;
    return Wide{amount} * denominator <= exact && Wide{amount + 1} * denominator > exact;
}

HeirEntries onlyDaughter() {
    HeirEntries entries = emptyEntries();
    entries[static_cast<std::size_t>(heirClassIndex("daughters"))].assign(1, '1');
    return entries;
}

// The largest estate the program takes, an odd number of kuruş, halved
// between a daughter and the treasury under the Maliki classical view: each
// gets the half cut to the kuruş, and the one kuruş left over stays apart.
TEST(SchoolSettlement, TheTreasurysHalfOfTheLargestEstate) {
    CalculationState state;
    SchoolDivision school;
    ASSERT_EQ(divideBySchool(state, onlyDaughter(), {}, {School::maliki, true}, school).outcome,
              Outcome::settled);
    ASSERT_EQ(school.treasuryShare, 1);
    EstateFigures figures;
    figures.gross = largestAmount;
    const EstateSettlement settled = settleSchoolDivision(figures, school);
    ASSERT_EQ(settled.lines.size(), 1U);
    EXPECT_EQ(settled.lines[0].perPerson, largestAmount / 2);
    EXPECT_EQ(settled.treasury, largestAmount / 2);
    EXPECT_EQ(settled.distributed, largestAmount / 2);
    EXPECT_EQ(settled.remainder, 1);

    // Without the classical view the surplus returns to her: no treasury.
    ASSERT_EQ(divideBySchool(state, onlyDaughter(), {}, {School::maliki, false}, school).outcome,
              Outcome::settled);
    const EstateSettlement radd = settleSchoolDivision(figures, school);
    EXPECT_EQ(radd.lines[0].perPerson, largestAmount);
    EXPECT_EQ(radd.treasury, 0);
    EXPECT_EQ(radd.remainder, 0);
}

TEST(SchoolSettlement, EverythingAddsUpToWhatTheHeirsShare) {
    std::mt19937_64 random(20270104);
    int withTreasury = 0;
    for (int household = 0; household < 1500; ++household) {
        HeirEntries entries = emptyEntries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int most =
                heirClasses[i].mostPersons == anyNumber ? 3 : heirClasses[i].mostPersons;
            if (random() % 3 == 0) {
                entries[i] =
                    std::to_string(1 + random() % static_cast<unsigned>(std::min(most, 3)));
            }
        }
        // Every other household without a male residuary, so that the sharers
        // leave a surplus for radd or the treasury.
        if (household % 2 == 0) {
            for (const char* residuary :
                 {"sons", "sonsSons", "sonsSonsSons", "father", "fathersFather",
                  "fathersFathersFather", "fullBrothers", "paternalBrothers"}) {
                entries[static_cast<std::size_t>(heirClassIndex(residuary))].assign(1, '0');
            }
        }
        if (entries[static_cast<std::size_t>(heirClassIndex("husband"))] != "0") {
            entries[static_cast<std::size_t>(heirClassIndex("wives"))].assign(1, '0');
        }
        EstateFigures figures;
        figures.gross = static_cast<Kurus>(random() % static_cast<std::uint64_t>(largestAmount));
        figures.funeral = figures.gross / static_cast<Kurus>(2 + random() % 100);
        figures.bequest = figures.gross / static_cast<Kurus>(1 + random() % 5);
        for (const School school : allSchools) {
            for (const bool classical : {false, true}) {
                CalculationState state;
                SchoolDivision division;
                if (divideBySchool(state, entries, {}, {school, classical}, division).outcome !=
                    Outcome::settled) {
                    continue;
                }
                SCOPED_TRACE(::testing::Message()
                             << schoolCode(school) << (classical ? " classical " : " ")
                             << household);
                const EstateSettlement s = settleSchoolDivision(figures, division);
                const std::int64_t denominator = division.division.denominator;
                const auto lines = division.division.lines();
                ASSERT_EQ(s.lines.size(), lines.size());
                Kurus given = 0;
                std::int64_t persons = 0;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    ASSERT_TRUE(cutToTheKurus(s.lines[i].perPerson, s.divided, lines[i].share,
                                              denominator));
                    given += s.lines[i].total;
                    persons += lines[i].count;
                }
                ASSERT_TRUE(
                    cutToTheKurus(s.treasury, s.divided, division.treasuryShare, denominator));
                withTreasury += s.treasury > 0 ? 1 : 0;
                ASSERT_EQ(s.distributed, given);
                ASSERT_EQ(given + s.treasury + s.remainder, s.divided);
                ASSERT_GE(s.remainder, 0);
                // Each amount cut, the treasury's too, leaves less than a kuruş.
                ASSERT_LT(s.remainder, persons + 1);
            }
        }
    }
    // The classical view leaves the treasury a part in many of them.
    EXPECT_GT(withTreasury, 300);
}

} // namespace
} // namespace harzel
