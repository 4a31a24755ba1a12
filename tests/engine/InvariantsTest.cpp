/*
 * Tests the check that compares a settled estate with the state it was settled from. The helpers
 * keep both states, because several rules, such as the proportions under 'awl, can be judged only
 * against the state before settlement. Settlements made by the engine must pass, first hand-picked
 * ones and then random households that are classified, given a residuary where one is needed, and
 * settled. Between them, results altered by hand must each give the exact message of the rule they
 * break.
 */
#include "harzel/Invariants.h"

#include "HeirFixtures.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"

#include <gtest/gtest.h>
#include <random>

namespace harzel::testing {
namespace {

// Settles a copy of the classified state, as the front ends do.
struct Settled {
    // The state before settlement, the reference that the settled one is judged against.
    CalculationState classified;
    CalculationState settled;
};

Settled settle(const CalculationState& classified) {
    // Both members start as copies of the same state, and only the second is settled in place.
    Settled result{classified, classified};
    settleForReport(result.settled);
    return result;
}

Settled settle(const std::vector<Slot>& slots, const Residuary& residuary = {}) {
    return settle(classifiedState(slots, residuary));
}

TEST(Invariants, HoldForEveryKindOfSettlement) {
    const Residuary father{"BABA", 1, "", 0};
    // The rows cover sums above, equal to and below the whole. The first has 1/2 + 1/2 + 1/3 =
    // 8/6, which calls for 'awl. The wives' row has 3/12 + 4/12 + 1/12 + 1/12 = 9/12, and the 3/12
    // left over goes back by radd.
    const Settled cases[] = {
        settle({{"ZEVC", 1, 1, 2}, {"KIZ KARDES", 1, 1, 2}, {"ANA", 1, 1, 3}}),  // 'awl
        settle({{"KIZ", 2, 2, 3}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}}, father), // exact
        settle({{"ZEVC", 1, 1, 4}}, {"OGLU", 1, "KIZI", 2}),                     // residue
        settle({}, {"OGLU", 2, "KIZI", 1}),                                      // no sharer
        settle({{"ZEVCE", 3, 1, 4},
                {"ANADAN KARDES", 5, 1, 3},
                {"ANANIN ANASI", 1, 1, 12},
                {"BABANIN ANASI", 1, 1, 12}}),                 // radd beside wives
        settle({{"ZEVC", 1, 1, 2}, {"ANA", 1, 1, 3}}, father), // spouse, mother, father
    };
    for (const Settled& c : cases) {
        EXPECT_EQ(brokenInvariant(c.classified, c.settled), std::nullopt);
    }
}

TEST(Invariants, NameWhatIsBroken) {
    // The shares 3/6, 3/6 and 2/6 add up to 8, so 'awl makes the denominator 8 with numerators 3,
    // 3 and 2. Slots count from 1, so slot 3 is the mother.
    Settled awl = settle({{"ZEVC", 1, 1, 2}, {"KIZ KARDES", 1, 1, 2}, {"ANA", 1, 1, 3}});
    ASSERT_TRUE(awl.settled.awlApplied);

    Settled lostShare = awl;
    // The sum is now 3 + 3 + 1 = 7.
    lostShare.settled.sharers[3].numerator = 1;
    EXPECT_EQ(brokenInvariant(lostShare.classified, lostShare.settled),
              "the persons' shares add up to 7, not 8");

    Settled moved = awl; // still 8 in all, but the proportions are off
    moved.settled.sharers[1].numerator = 4;
    moved.settled.sharers[2].numerator = 2;
    EXPECT_EQ(brokenInvariant(moved.classified, moved.settled),
              "'awl changed the proportion of \"ZEVC\" 1/2 for 1");

    Settled noDenominator = awl;
    // The sum of 8 would not match 0 either, so the message also shows that the denominator is
    // tested before the sum.
    noDenominator.settled.shareDenominator = 0;
    EXPECT_EQ(brokenInvariant(noDenominator.classified, noDenominator.settled),
              "the common denominator 0 is not positive");

    Settled split = settle({{"KIZ", 2, 2, 3}, {"ANA", 1, 1, 6}});
    // A numerator of 3 for two persons would be one and a half each, which no whole share can
    // hold.
    split.settled.sharers[1].numerator = 3;
    split.settled.sharers[2].numerator = 2;
    EXPECT_EQ(brokenInvariant(split.classified, split.settled),
              "slot 1 \"KIZ\" 3/6 for 2 has no whole, non-negative share per person");

    Settled radd = settle({{"KIZ", 1, 1, 2}, {"ZEVC", 1, 1, 4}});
    ASSERT_TRUE(radd.settled.raddApplied);
    // Radd leaves the spouse at 1/4 and the daughter with 3/4. With 2 and 2 the sum is still 4, so
    // only the rule on the spouse's share can object.
    radd.settled.sharers[1].numerator = 2;
    radd.settled.sharers[2].numerator = 2;
    EXPECT_EQ(brokenInvariant(radd.classified, radd.settled),
              "radd changed the spouse's \"ZEVC\" 1/4 for 1 to 2/4");
}

// Random households that can exist, of up to three persons a class: every one
// that settles keeps every invariant.
TEST(Invariants, HoldForRandomHouseholds) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> count(0, 3);
    std::uniform_int_distribution<int> distantClass(1, asabeClasses);
    const auto husband = static_cast<std::size_t>(heirClassIndex("husband"));
    const auto wives = static_cast<std::size_t>(heirClassIndex("wives"));
    int settledCases = 0;
    for (int i = 0; i < 20000; ++i) {
        HeirEntries entries;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            // The product divided by 3 leans towards empty classes: of the 16 equally likely
            // pairs, 10 give nobody, 3 give one person, 2 give two and 1 gives three.
            const int persons = count(random) * count(random) / 3;
            entries[k] = std::to_string(persons > heirClasses[k].mostPersons ? 1 : persons);
        }
        // A husband and wives cannot both survive, so one side is dropped, the husband in even
        // rounds and the wives in odd ones.
        if (entries[husband] != nobody && entries[wives] != nobody) {
            entries[i % 2 == 0 ? husband : wives] = nobody;
        }
        const std::string answer = std::to_string(std::max(0, count(random) - 1));
        CalculationState state;
        classifyHeirs(state, entries);
        if (residuaryMissing(state)) {
            takeResiduaryAnswer(state, answer, distantClass(random));
            // Such an estate is not settled among these classes, so the round is skipped and not
            // counted.
            if (belongsToDistantKindred(state)) {
                continue;
            }
        }
        const Settled result = settle(state);
        const auto broken = brokenInvariant(result.classified, result.settled);
        ASSERT_EQ(broken, std::nullopt) << "case " << i;
        ++settledCases;
    }
    // Without this floor the test could pass by skipping nearly every household.
    EXPECT_GT(settledCases, 15000);
}

} // namespace
} // namespace harzel::testing
