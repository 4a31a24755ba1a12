// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescendantShares.h"

#include "CheckedArithmetic.h"
#include "ShareRuleSupport.h"

namespace harzel {

using rules::setHalfOrTwoThirds;
using rules::setShare;

namespace {

// One woman of a higher level has taken the half, so the son's son's
// daughters complete the two thirds with a sixth: beside one daughter, or,
// with no daughter, beside one son's daughter, as the son's daughters do
// beside one daughter (Sirâciyye; Dürrü'l-Muhtâr for every lower level). Two
// of the higher women, of one level or of two, have already taken the two
// thirds.
bool completingSixthLeft(const CalculationState& state) {
    return (state.daughters == 1 && state.sonsDaughters == 0) ||
           (state.daughters == 0 && state.sonsDaughters == 1);
}

} // namespace

void ruleDaughters(CalculationState& state) {
    if (state.sons != 0) {
        // Sons make their sisters residuary heirs beside them.
        state.residuary = {"OGLU", "KIZI", state.sons, state.daughters};
        recordRuling(state, Heir::sons, Reason::descendantResiduary);
        recordRuling(state, Heir::daughters, Reason::daughtersWithSons);
        return;
    }
    setHalfOrTwoThirds(state, state.daughters, Heir::daughters, Reason::descendantHalf,
                       Reason::descendantsTwoThirds);
    if (state.daughters != 0) {
        appendSharer(state, "KIZ", state.daughters);
    }
}

void ruleSonsDaughters(CalculationState& state) {
    state.sonsDaughterHasShare = false;
    if (state.sons != 0) {
        recordRuling(state, Heir::sonsDaughters, Reason::excludedBySons);
        return;
    }
    if (state.sonsSons == 0 && state.daughters == 0) {
        setHalfOrTwoThirds(state, state.sonsDaughters, Heir::sonsDaughters, Reason::descendantHalf,
                           Reason::descendantsTwoThirds);
        state.sonsDaughterHasShare = true;
    }
    if (state.sonsSons != 0) {
        state.residuary = {"OGLUN OGLU", "OGLUN KIZI", state.sonsSons, state.sonsDaughters};
        recordRuling(state, Heir::sonsSons, Reason::descendantResiduary);
        recordRuling(state, Heir::sonsDaughters, Reason::sonsDaughtersWithSonsSons);
    } else if (state.daughters == 1) {
        // Beside one daughter the son's daughters complete the two thirds.
        setShare(state, 1, 6);
        state.sonsDaughterHasShare = true;
        recordRuling(state, Heir::sonsDaughters, Reason::sixthBesideOneDaughter);
    } else if (state.daughters >= 2) {
        // A son's son's son below them may still make them residuary heirs.
        recordRuling(state, Heir::sonsDaughters, Reason::excludedByTwoDaughters);
    }
    if (state.sonsSons == 0 && state.daughters < 2) {
        appendSharer(state, "OGLUN KIZI", state.sonsDaughters);
        state.sonsDaughterHasShare = true;
    }
}

void ruleSonsSonsDaughters(CalculationState& state) {
    if (state.sons != 0 || state.sonsSons != 0) {
        recordRuling(state, Heir::sonsSonsDaughters, Reason::excludedBySonsOrSonsSons);
        return;
    }
    if (state.sonsSonsSons == 0 && state.daughters == 0 && state.sonsDaughters == 0) {
        setHalfOrTwoThirds(state, state.sonsSonsDaughters, Heir::sonsSonsDaughters,
                           Reason::descendantHalf, Reason::descendantsTwoThirds);
    } else if (state.sonsSonsSons == 0 && completingSixthLeft(state)) {
        setShare(state, 1, 6);
        recordRuling(state, Heir::sonsSonsDaughters,
                     state.daughters == 1 ? Reason::sixthBesideOneDaughter
                                          : Reason::sixthBesideOneSonsDaughter);
    } else if (state.sonsSonsSons > 0) {
        recordRuling(state, Heir::sonsSonsSons, Reason::descendantResiduary);
        recordRuling(state, Heir::sonsSonsDaughters, Reason::withSonsSonsSons);
        // Son's daughters without a fixed share join the son's son's son too.
        if (state.sonsDaughters > 0 && !state.sonsDaughterHasShare) {
            state.residuary.femaleName = "OGLUN KIZI VE OGLUN OGLUNUN KIZI";
            state.residuary.femaleCount =
                checked::add(state.sonsDaughters, state.sonsSonsDaughters);
            recordRuling(state, Heir::sonsDaughters, Reason::withSonsSonsSons);
        } else {
            state.residuary.femaleName = "OGLUN OGLUNUN KIZI";
            state.residuary.femaleCount = state.sonsSonsDaughters;
        }
        state.residuary.maleName = "OGLUN OGLUNUN OGLU";
        state.residuary.maleCount = state.sonsSonsSons;
    } else {
        recordRuling(state, Heir::sonsSonsDaughters, Reason::excludedByHigherFemales);
    }
    if (state.sonsSonsDaughters != 0 && state.sonsSonsSons == 0 &&
        ((state.daughters == 0 && state.sonsDaughters == 0) || completingSixthLeft(state))) {
        appendSharer(state, "OGLUN OGLUNUN KIZI", state.sonsSonsDaughters);
    }
}

} // namespace harzel
