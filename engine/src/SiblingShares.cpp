/*
 * Gives sisters and maternal siblings a fixed share as a sharer row, or makes sisters residuary by
 * filling the state's single residuary record. Full sisters come before paternal ones, whose rule
 * tests what the full sisters take before it assigns anything.
 */
#include "SiblingShares.h"

#include "ShareRuleSupport.h"

namespace harzel {

using rules::appendAt;
using rules::femaleDescendantSurvives;
using rules::siblingsExcluded;

bool fullSistersTakeResidueBesideDaughters(const CalculationState& state) {
    return state.fullSisters > 0 && state.fullBrothers <= 0 && femaleDescendantSurvives(state);
}

void ruleFullSisters(CalculationState& state) {
    if (siblingsExcluded(state)) {
        return;
    }
    if (femaleDescendantSurvives(state) || state.fullBrothers > 0) {
        if (state.fullBrothers > 0) {
            state.residuary = {"ERKEK KARDES", "KIZKARDES", state.fullBrothers, state.fullSisters};
        } else {
            // Sisters alone beside female descendants: the male name is empty and the male count
            // 0.
            state.residuary = {"", "KIZKARDES", 0, state.fullSisters};
        }
        return;
    }
    // Must come before appendSharer, which copies the share currently held in the state into the
    // new row.
    rules::setHalfOrTwoThirds(state, state.fullSisters);
    appendSharer(state, "KIZ KARDES", state.fullSisters);
}

void rulePaternalSisters(CalculationState& state) {
    if (siblingsExcluded(state)) {
        return;
    }
    // The full sister takes the residue here, so nothing is left for the paternal sisters.
    if (fullSistersTakeResidueBesideDaughters(state)) {
        return;
    }
    if (state.fullSisters >= 2 && state.paternalBrothers <= 0) {
        return; // the full sisters have taken the whole two thirds
    }
    const bool daughtersWithoutFullSister =
        femaleDescendantSurvives(state) && state.fullSisters == 0;
    const bool withPaternalBrothers = state.fullBrothers == 0 && state.paternalBrothers > 0;
    if (daughtersWithoutFullSister || withPaternalBrothers) {
        // Tested first because both conditions can hold at once; the brothers must then be entered
        // with their sisters.
        if (withPaternalBrothers) {
            state.residuary = {"BABADAN ERKEK KARDES", "BABADAN KIZ KARDES", state.paternalBrothers,
                               state.paternalSisters};
        } else {
            state.residuary.femaleName = "BABADAN KIZ KARDES";
            state.residuary.femaleCount = state.paternalSisters;
            state.residuary.maleCount = 0;
        }
        return;
    }
    // One full sister holds 1/2 as a sharer, so the paternal sisters together get what completes
    // two thirds: 1/2 + 1/6 = 2/3.
    if (state.fullSisters == 1) {
        // With a female descendant present the full sister would be residuary
        // and exclude them; that case has returned above.
        appendAt(state, "BABADAN KIZ KARDES", state.paternalSisters, 1, 6);
    } else {
        rules::setHalfOrTwoThirds(state, state.paternalSisters);
        appendSharer(state, "BABADAN KIZ KARDES", state.paternalSisters);
    }
}

void ruleMaternalSiblings(CalculationState& state) {
    if (femaleDescendantSurvives(state)) {
        return;
    }
    // The share belongs to the group: three siblings make one row with count 3 and 1/3.
    if (state.maternalSiblings == 1) {
        appendAt(state, "ANADAN KARDES", state.maternalSiblings, 1, 6);
    } else {
        appendAt(state, "ANADAN KARDES", state.maternalSiblings, 1, 3);
    }
}

} // namespace harzel
