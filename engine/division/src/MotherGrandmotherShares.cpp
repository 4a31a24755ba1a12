// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotherGrandmotherShares.h"

#include "CheckedArithmetic.h"
#include "ShareRuleSupport.h"

namespace harzel {
namespace {

// Every share of the mother and the grandmothers has numerator 1.
void appendAt(CalculationState& state, Label label, std::int32_t count, std::int32_t denominator) {
    // The qualified call reaches the shared helper, which sets the share registers before it
    // appends the sharer.
    rules::appendAt(state, label, count, 1, denominator);
}

// The sixth of the grandmothers: whole for one, shared by two or three.
void appendSixth(CalculationState& state, Label label, std::int32_t count, Heir heir) {
    appendAt(state, label, count, 6);
    recordRuling(state, heir, Reason::grandmotherSixth);
}

// For two grandmothers of equal standing. The callers append one slot for each of them, and 1/12 +
// 1/12 makes the sixth.
void appendTwelfth(CalculationState& state, Label label, std::int32_t count, Heir heir) {
    appendAt(state, label, count, 12);
    recordRuling(state, heir, Reason::grandmothersShareSixth);
}

// For three great-grandmothers: three slots of 1/18 make 3/18, the same sixth.
void appendEighteenth(CalculationState& state, Label label, std::int32_t count, Heir heir) {
    appendAt(state, label, count, 18);
    recordRuling(state, heir, Reason::greatGrandmothersShareSixth);
}

// Beside a descendant or two siblings the mother's third becomes a sixth.
Reason motherReason(bool besideDescendant, bool besideSiblings) {
    // The double case is tested first; otherwise the descendant test would take it and the
    // siblings would go unnamed.
    if (besideDescendant && besideSiblings) {
        return Reason::motherSixthBesideBoth;
    }
    if (besideDescendant) {
        return Reason::motherSixthBesideDescendants;
    }
    return besideSiblings ? Reason::motherSixthBesideSiblings : Reason::motherThird;
}

// The father's father excludes his own mother, and only her: beside him the
// other great-grandmothers inherit as if she were absent.
bool fathersFathersMotherInherits(const CalculationState& s) {
    // The rules of the other two great-grandmothers ask this to learn whether
    // ruleFathersFathersMother has the sixth to divide.
    return s.fathersFathersMother != 0 && s.fathersFather == 0;
}

} // namespace

// Gives the mother a third or a sixth and records why. It appends her without testing that she is
// present. The plain third is not always final: settleEstate looks for exactly 1/3 in slot 2 to
// recognise the case of spouse, mother and father.
void ruleMother(CalculationState& state) {
    // Siblings count here even when they are themselves excluded.
    std::int32_t siblings = checked::add(state.fullBrothers, state.fullSisters);
    siblings = checked::add(siblings, state.paternalBrothers);
    siblings = checked::add(siblings, state.paternalSisters);
    siblings = checked::add(siblings, state.maternalSiblings);
    const bool besideDescendant = rules::descendantSurvives(state);
    // Siblings of different kinds count together: one full brother and one maternal sibling make
    // two, and lower the third to a sixth.
    const bool besideSiblings = siblings >= 2;
    appendAt(state, "ANA", state.mother, (besideDescendant || besideSiblings) ? 6 : 3);
    recordRuling(state, Heir::mother, motherReason(besideDescendant, besideSiblings));
}

// Inherits only when both parents are absent. If the mother's mother is alive as well, this rule
// writes the slots of both grandmothers, and ruleMothersMother must then write none.
void ruleFathersMother(CalculationState& state) {
    if (state.father != 0 || state.mother != 0) {
        return;
    }
    if (state.mothersMother == 0) {
        appendSixth(state, "BABASININ ANASI", state.fathersMother, Heir::fathersMother);
    } else {
        appendTwelfth(state, "ANANIN ANASI", state.mothersMother, Heir::mothersMother);
        appendTwelfth(state, "BABANIN ANASI", state.fathersMother, Heir::fathersMother);
    }
}

// Only the mother excludes her own mother. Beside the father she keeps the whole sixth, since he
// excludes the father's mother who would have shared it.
void ruleMothersMother(CalculationState& state) {
    if (state.mother != 0) {
        return;
    }
    // With the mother already known to be absent, this is the condition under which
    // ruleFathersMother writes both slots. The two tests must change together, or the mother's
    // mother gets two slots or none.
    if (state.father == 0 && state.fathersMother != 0) {
        return; // ruleFathersMother has given both grandmothers their twelfth
    }
    appendSixth(state, "ANANIN ANASI", state.mothersMother, Heir::mothersMother);
}

// Where the father's father's mother inherits, this rule writes the slots of every
// great-grandmother beside her, and the rules of the other two leave the sixth alone. A parent,
// the father's father or a nearer grandmother excludes her.
void ruleFathersFathersMother(CalculationState& state) {
    if (state.father != 0 || state.mother != 0 || state.fathersMother != 0 ||
        state.fathersFather != 0 || state.mothersMother != 0) {
        recordRuling(state, Heir::fathersFathersMother,
                     Reason::excludedByGrandfatherOrNearerGrandmother);
        return;
    }
    // The sixth is divided by the number of great-grandmothers present: denominator 6 for her
    // alone, 12 with one other and 18 with both.
    const bool mothersSide = state.mothersMothersMother != 0;
    const bool fathersSide = state.fathersMothersMother != 0;
    if (!mothersSide && !fathersSide) {
        appendSixth(state, "BABANIN BABASININ ANASI", state.fathersFathersMother,
                    Heir::fathersFathersMother);
    } else if (!mothersSide) {
        appendTwelfth(state, "BABANIN ANASININ ANASI", state.fathersMothersMother,
                      Heir::fathersMothersMother);
        appendTwelfth(state, "BABANIN BABASININ ANASI", state.fathersFathersMother,
                      Heir::fathersFathersMother);
    } else if (!fathersSide) {
        appendTwelfth(state, "ANANIN ANASININ ANASI", state.mothersMothersMother,
                      Heir::mothersMothersMother);
        appendTwelfth(state, "BABANIN BABASININ ANASI", state.fathersFathersMother,
                      Heir::fathersFathersMother);
    } else {
        appendEighteenth(state, "ANANIN ANASININ ANASI", state.mothersMothersMother,
                         Heir::mothersMothersMother);
        appendEighteenth(state, "BABANIN ANASININ ANASI", state.fathersMothersMother,
                         Heir::fathersMothersMother);
        appendEighteenth(state, "BABANIN BABASININ ANASI", state.fathersFathersMother,
                         Heir::fathersFathersMother);
    }
}

// Writes her own slot, and that of the mother's mother's mother if alive, when the father's
// father's mother does not inherit. The father's father is missing from the test below because he
// does not exclude her.
void ruleFathersMothersMother(CalculationState& state) {
    if (state.father != 0 || state.mother != 0 || state.fathersMother != 0 ||
        state.mothersMother != 0) {
        recordRuling(state, Heir::fathersMothersMother, Reason::excludedByNearerGrandmother);
        return;
    }
    // Both parents and both grandmothers are known to be absent here, so this one question is
    // enough to tell that ruleFathersFathersMother passes its own exclusion test.
    if (fathersFathersMotherInherits(state)) {
        return; // ruleFathersFathersMother shares the sixth among all three
    }
    // Two great-grandmothers take 1/12 each. Both slots are written here, so
    // ruleMothersMothersMother must not append one for this household.
    if (state.mothersMothersMother == 0) {
        appendSixth(state, "BABANIN ANASININ ANASI", state.fathersMothersMother,
                    Heir::fathersMothersMother);
    } else {
        appendTwelfth(state, "ANANIN ANASININ ANASI", state.mothersMothersMother,
                      Heir::mothersMothersMother);
        appendTwelfth(state, "BABANIN ANASININ ANASI", state.fathersMothersMother,
                      Heir::fathersMothersMother);
    }
}

// Appends a slot only when she has the sixth to herself; where she shares it, the rule of another
// great-grandmother writes her slot.
void ruleMothersMothersMother(CalculationState& state) {
    const bool alone = state.father == 0 && state.mother == 0 && state.fathersMother == 0 &&
                       state.mothersMother == 0 && !fathersFathersMotherInherits(state) &&
                       state.fathersMothersMother == 0;
    // The father excludes the great-grandmothers on his own side but not this one, so their counts
    // do not matter here and she takes the whole sixth.
    const bool besideFather = state.mother == 0 && state.mothersMother == 0 &&
                              state.fathersMother == 0 && state.father != 0;
    if (alone || besideFather) {
        appendSixth(state, "ANANIN ANASININ ANASI", state.mothersMothersMother,
                    Heir::mothersMothersMother);
    } else if (state.mothersMother == 0 && state.fathersMother != 0 && state.father != 0) {
        // The father excludes his mother, yet she, the nearer grandmother,
        // still excludes the farther one: the nearer excludes the farther
        // whether she inherits or is excluded herself.
        recordRuling(state, Heir::mothersMothersMother,
                     Reason::excludedByExcludedNearerGrandmother);
    } else if (state.fathersMother != 0 || state.mothersMother != 0) {
        // This condition also matches the case before it, so it must stay second for the more
        // exact reason to be recorded.
        recordRuling(state, Heir::mothersMothersMother, Reason::excludedByNearerGrandmother);
    } // otherwise the rule of a great-grandmother beside her shares the sixth
}

} // namespace harzel
