// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeirFixtures.h"
#include "harzel/Unit3.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace harzel::testing {
namespace {

TEST(CalculationState, ResetClearsEverythingAnEarlierCalculationLeft) {
    // The state is dirtied first, with three slots filled and flags and totals set, so that a
    // field resetState misses would show.
    CalculationState state = classifiedState(
        {{"ZEVC", 1, 1, 2}, {"ANA", 1, 1, 3}, {"KIZ", 1, 1, 2}}, {"BABA", 1, "", 0});
    state.awlApplied = state.raddApplied = state.sonsDaughterHasShare = true;
    state.fixedTotal = state.residue = state.asabeCount = 7;
    state.asabeChoice = 5;

    resetState(state);

    EXPECT_EQ(filledSlots(state), 0);
    EXPECT_EQ(state.sharers[15].denominator, 1);
    EXPECT_TRUE(state.sharers[15].name.empty());
    EXPECT_EQ(state.sharers[1], (varistipi{"", 0, 0, 1}));
    // Reset leaves nextSlot at 0, while slots are filled from 1, so it has to be set to 1 before
    // the first appendSharer, as the tests below do.
    EXPECT_EQ(state.nextSlot, 0);
    EXPECT_EQ(state.shareDenominator, 1);
    EXPECT_EQ(state.fixedTotal, 0);
    EXPECT_EQ(state.residue, 0);
    EXPECT_EQ(state.asabeChoice, 1);
    EXPECT_EQ(state.asabeCount, 0);
    EXPECT_TRUE(state.residuary.empty());
    EXPECT_FALSE(state.awlApplied || state.raddApplied || state.sonsDaughterHasShare);
}

TEST(CalculationState, AppendSharerCopiesTheRegistersAndAdvances) {
    CalculationState state;
    state.nextSlot = 1;
    state.shareNumerator = 1;
    state.shareDenominator = 6;

    appendSharer(state, "ANA", 1);
    // The second append sets no fraction of its own: the registers still hold 1/6 after the first,
    // so a sharer with a different share needs them set again beforehand.
    appendSharer(state, "ANANIN ANASI", 1);

    EXPECT_EQ(slotsOf(state), (std::vector<Slot>{{"ANA", 1, 1, 6}, {"ANANIN ANASI", 1, 1, 6}}));
    EXPECT_EQ(state.nextSlot, 3);
    EXPECT_EQ(state.shareNumerator, 1);
    EXPECT_EQ(state.shareDenominator, 6);
}

// Slots run from 1 to 15, so after fifteen appends nextSlot is 16, one past the last. The refused
// append must leave it there, and filledSlots must stop at 15.
TEST(CalculationState, AFullTableRefusesASixteenthSharerAndStopsTheWalkAtFifteen) {
    CalculationState state;
    state.nextSlot = 1;
    for (int k = 1; k <= sharerSlots; ++k) {
        appendSharer(state, "KIZ", 1);
    }
    EXPECT_EQ(filledSlots(state), 15);
    EXPECT_THROW(appendSharer(state, "KIZ", 1), std::logic_error);
    EXPECT_EQ(state.nextSlot, 16);
}

TEST(CalculationState, DistantResiduaryNamesRunInOrderOfPrecedence) {
    EXPECT_EQ(asabeNames[1], "ERKEK KARDESIN OGLU");
    EXPECT_EQ(asabeNames[3], "AMCA");
    EXPECT_EQ(asabeNames[19], "AZAD EDENIN ANA BABA BIR VE BABADAN AMCASI");
    EXPECT_EQ(asabeNames[20], "AZAD EDENI AZAD EDEN");
}

} // namespace
} // namespace harzel::testing
