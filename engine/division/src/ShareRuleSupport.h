// SPDX-License-Identifier: GPL-3.0-or-later
// What the share rules of every family ask of the household, and the one way
// a rule records a fraction. Counts are never negative (reading refuses them),
// so a class is present exactly when its count is not zero.
#pragma once

#include "harzel/Unit3.h"

#include <cstdint>

namespace harzel::rules {

inline bool maleDescendantSurvives(const CalculationState& s) {
    return s.sons != 0 || s.sonsSons != 0 || s.sonsSonsSons != 0;
}

inline bool femaleDescendantSurvives(const CalculationState& s) {
    return s.daughters != 0 || s.sonsDaughters != 0 || s.sonsSonsDaughters != 0;
}

inline bool descendantSurvives(const CalculationState& s) {
    return maleDescendantSurvives(s) || femaleDescendantSurvives(s);
}

// A male descendant or a male ascendant on the father's side excludes every
// sibling.
inline bool siblingsExcluded(const CalculationState& s) {
    return maleDescendantSurvives(s) || s.father != 0 || s.fathersFather != 0 ||
           s.fathersFathersFather != 0;
}

inline void recordSiblingsExcluded(CalculationState& s) {
    for (const Heir sibling : {Heir::fullBrothers, Heir::fullSisters, Heir::paternalBrothers,
                               Heir::paternalSisters, Heir::maternalSiblings}) {
        recordRuling(s, sibling, Reason::siblingsExcluded);
    }
}

// Sets the share registers to numerator/denominator.
inline void setShare(CalculationState& state, std::int32_t numerator, std::int32_t denominator) {
    state.shareNumerator = numerator;
    state.shareDenominator = denominator;
}

// Daughters, son's daughters and sisters alike: one of the class takes a
// half, two or more share two thirds. Sets the share registers.
inline void setHalfOrTwoThirds(CalculationState& state, std::int32_t count) {
    if (count == 1) {
        setShare(state, 1, 2);
    } else {
        setShare(state, 2, 3);
    }
}

// The same, recording the class's ruling: `half` for one, `twoThirds` for more.
inline void setHalfOrTwoThirds(CalculationState& state, std::int32_t count, Heir heir, Reason half,
                               Reason twoThirds) {
    setHalfOrTwoThirds(state, count);
    recordRuling(state, heir, count == 1 ? half : twoThirds);
}

// Sets the share registers to numerator/denominator and records the class.
inline void appendAt(CalculationState& state, Label label, std::int32_t count,
                     std::int32_t numerator, std::int32_t denominator) {
    setShare(state, numerator, denominator);
    appendSharer(state, label, count);
}

} // namespace harzel::rules
