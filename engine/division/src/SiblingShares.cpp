// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiblingShares.h"

#include "ShareRuleSupport.h"

namespace harzel {

using rules::appendAt;
using rules::femaleDescendantSurvives;
using rules::siblingsExcluded;

// Decides whether sisters and maternal siblings take a fixed share, take the residue or are
// excluded, and records the reason. The rules for full and paternal sisters test exclusion first,
// then the residue and last the fixed share, and each outcome returns before the next is tried. A
// fixed share goes through the share registers, which must be set before appendSharer is called.
// Residuary heirs are written to state.residuary instead, for the settlement to divide later.
bool fullSistersTakeResidueBesideDaughters(const CalculationState& state) {
    return state.fullSisters > 0 && state.fullBrothers <= 0 && femaleDescendantSurvives(state);
}

// Full sisters have a fixed share only without a full brother and without female descendants: one
// takes 1/2, two or more share 2/3. Otherwise they are residuary, and no slot is appended.
void ruleFullSisters(CalculationState& state) {
    if (siblingsExcluded(state)) {
        rules::recordSiblingsExcluded(state);
        return;
    }
    if (femaleDescendantSurvives(state) || state.fullBrothers > 0) {
        // The brother is tested before the daughters, so beside both the sisters share the residue
        // with him, each taking half of what he takes.
        if (state.fullBrothers > 0) {
            state.residuary = {"ERKEK KARDES", "KIZKARDES", state.fullBrothers, state.fullSisters};
            recordRuling(state, Heir::fullBrothers, Reason::brotherResiduary);
            recordRuling(state, Heir::fullSisters, Reason::sistersWithBrothers);
        } else {
            // The empty male name makes giveResidue count female heads only: three sisters make
            // three heads.
            state.residuary = {"", "KIZKARDES", 0, state.fullSisters};
            recordRuling(state, Heir::fullSisters, Reason::sistersWithDaughters);
        }
        return;
    }
    rules::setHalfOrTwoThirds(state, state.fullSisters, Heir::fullSisters, Reason::sisterHalf,
                              Reason::sistersTwoThirds);
    appendSharer(state, "KIZ KARDES", state.fullSisters);
}

void rulePaternalSisters(CalculationState& state) {
    if (siblingsExcluded(state)) {
        rules::recordSiblingsExcluded(state);
        return;
    }
    // Without this return, paternal brothers would pass the test further down and replace the full
    // sisters in state.residuary.
    if (fullSistersTakeResidueBesideDaughters(state)) {
        recordRuling(state, Heir::paternalSisters, Reason::excludedByResiduaryFullSisters);
        recordRuling(state, Heir::paternalBrothers, Reason::excludedByResiduaryFullSisters);
        return;
    }
    // A paternal brother lifts this bar, because with him the half-sisters take from the residue
    // and not from the two thirds.
    if (state.fullSisters >= 2 && state.paternalBrothers <= 0) {
        // the full sisters have taken the whole two thirds
        recordRuling(state, Heir::paternalSisters, Reason::excludedByFullSistersTwoThirds);
        return;
    }
    const bool daughtersWithoutFullSister =
        femaleDescendantSurvives(state) && state.fullSisters == 0;
    const bool withPaternalBrothers = state.fullBrothers == 0 && state.paternalBrothers > 0;
    if (daughtersWithoutFullSister || withPaternalBrothers) {
        // Both conditions can hold at once. The brothers then decide, and the half-sisters share
        // with them instead of taking the residue alone.
        if (withPaternalBrothers) {
            state.residuary = {"BABADAN ERKEK KARDES", "BABADAN KIZ KARDES", state.paternalBrothers,
                               state.paternalSisters};
            recordRuling(state, Heir::paternalBrothers, Reason::brotherResiduary);
            recordRuling(state, Heir::paternalSisters, Reason::paternalSistersWithBrothers);
        } else {
            state.residuary.femaleName = "BABADAN KIZ KARDES";
            state.residuary.femaleCount = state.paternalSisters;
            state.residuary.maleCount = 0;
            recordRuling(state, Heir::paternalSisters, Reason::sistersWithDaughters);
        }
        return;
    }
    // The full sister's half and this sixth together fill the two thirds of the sisters: 3/6 + 1/6
    // = 4/6.
    if (state.fullSisters == 1) {
        // With a female descendant present the full sister would be residuary
        // and exclude them; that case has returned above.
        appendAt(state, "BABADAN KIZ KARDES", state.paternalSisters, 1, 6);
        recordRuling(state, Heir::paternalSisters, Reason::sixthBesideOneSister);
    } else {
        rules::setHalfOrTwoThirds(state, state.paternalSisters, Heir::paternalSisters,
                                  Reason::sisterHalf, Reason::sistersTwoThirds);
        appendSharer(state, "BABADAN KIZ KARDES", state.paternalSisters);
    }
}

// Maternal siblings are kept as one count without regard to sex, so they share equally and are
// never made residuary here.
void ruleMaternalSiblings(CalculationState& state) {
    if (femaleDescendantSurvives(state)) {
        recordRuling(state, Heir::maternalSiblings, Reason::excludedByFemaleDescendants);
        return;
    }
    if (state.maternalSiblings == 1) {
        appendAt(state, "ANADAN KARDES", state.maternalSiblings, 1, 6);
        recordRuling(state, Heir::maternalSiblings, Reason::maternalSiblingSixth);
    } else {
        // The third belongs to the whole group: four siblings settle over at least 4 * 3 = 12 and
        // take 4/12, one part each.
        appendAt(state, "ANADAN KARDES", state.maternalSiblings, 1, 3);
        recordRuling(state, Heir::maternalSiblings, Reason::maternalSiblingsThird);
    }
}

} // namespace harzel
