/*
 * Sets what daughters, son's daughters and son's son's daughters receive: a fixed share, or a
 * place among the residuary heirs beside a male. A fixed share is first set in the state and then
 * recorded with appendSharer. The rules run from the nearest generation down, because
 * sonsDaughterHasShare, written by the second, is read by the third.
 */
#include "DescendantShares.h"

#include "CheckedArithmetic.h"
#include "ShareRuleSupport.h"

namespace harzel {

using rules::setHalfOrTwoThirds;
using rules::setShare;

void ruleDaughters(CalculationState& state) {
    if (state.sons != 0) {
        // Sons make their sisters residuary heirs beside them.
        state.residuary = {"OGLU", "KIZI", state.sons, state.daughters};
        return;
    }
    setHalfOrTwoThirds(state, state.daughters);
    if (state.daughters != 0) {
        appendSharer(state, "KIZ", state.daughters);
    }
}

void ruleSonsDaughters(CalculationState& state) {
    // The flag starts as false on each path, so a return or a case without a share leaves a
    // definite answer for the next generation.
    state.sonsDaughterHasShare = false;
    if (state.sons != 0) {
        return;
    }
    if (state.sonsSons == 0 && state.daughters == 0) {
        setHalfOrTwoThirds(state, state.sonsDaughters);
        state.sonsDaughterHasShare = true;
    }
    if (state.sonsSons != 0) {
        state.residuary = {"OGLUN OGLU", "OGLUN KIZI", state.sonsSons, state.sonsDaughters};
    } else if (state.daughters == 1) {
        // Beside one daughter the son's daughters complete the two thirds.
        setShare(state, 1, 6);
        state.sonsDaughterHasShare = true;
    }
    // Two or more daughters leave nothing of the two thirds, so no sharer is recorded and the flag
    // stays false. The son's daughters can then still inherit beside a son's son's son.
    if (state.sonsSons == 0 && state.daughters < 2) {
        appendSharer(state, "OGLUN KIZI", state.sonsDaughters);
        state.sonsDaughterHasShare = true;
    }
}

void ruleSonsSonsDaughters(CalculationState& state) {
    if (state.sons != 0 || state.sonsSons != 0) {
        return;
    }
    // If son's daughters are present and there is no son's son's son, none of the three branches
    // applies and this class receives nothing.
    if (state.sonsSonsSons == 0 && state.daughters == 0 && state.sonsDaughters == 0) {
        setHalfOrTwoThirds(state, state.sonsSonsDaughters);
    } else if (state.sonsSonsSons == 0 && state.sonsDaughters == 0 && state.daughters == 1) {
        setShare(state, 1, 6);
    } else if (state.sonsSonsSons > 0) {
        // Son's daughters without a fixed share join the son's son's son too.
        if (state.sonsDaughters > 0 && !state.sonsDaughterHasShare) {
            state.residuary.femaleName = "OGLUN KIZI VE OGLUN OGLUNUN KIZI";
            // With two daughters, one son's daughter and two son's son's daughters beside a son's
            // son's son, the female count is 1 + 2 = 3. The sum of two entered counts can leave
            // the int32 range, hence the checked addition.
            state.residuary.femaleCount =
                checked::add(state.sonsDaughters, state.sonsSonsDaughters);
        } else {
            state.residuary.femaleName = "OGLUN OGLUNUN KIZI";
            state.residuary.femaleCount = state.sonsSonsDaughters;
        }
        state.residuary.maleName = "OGLUN OGLUNUN OGLU";
        state.residuary.maleCount = state.sonsSonsSons;
    }
    // These conditions cover just the two branches above that set a share, so a sharer is not
    // recorded with a share left over from an earlier rule.
    if (state.sonsSonsDaughters != 0 && state.sonsSonsSons == 0 && state.daughters < 2 &&
        state.sonsDaughters == 0) {
        appendSharer(state, "OGLUN OGLUNUN KIZI", state.sonsSonsDaughters);
    }
}

} // namespace harzel
