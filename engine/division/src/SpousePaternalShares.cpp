// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpousePaternalShares.h"

#include "ShareRuleSupport.h"

namespace harzel {
namespace {

using rules::appendAt;
using rules::descendantSurvives;
using rules::femaleDescendantSurvives;
using rules::maleDescendantSurvives;

// A spouse's share is halved when any descendant survives.
void spouseRule(CalculationState& state, Label label, std::int32_t count,
                std::int32_t denominatorWithoutDescendants, Heir heir, Reason alone,
                Reason besideDescendants) {
    const bool halved = descendantSurvives(state);
    // Doubling the denominator halves the share: a husband's 1/2 becomes 1/4 and the wives' 1/4
    // becomes 1/8.
    appendAt(state, label, count, 1,
             halved ? denominatorWithoutDescendants * 2 : denominatorWithoutDescendants);
    recordRuling(state, heir, halved ? besideDescendants : alone);
}

// The nearest male ascendant takes a sixth beside a male descendant; a sixth
// and the residue beside female descendants only; the residue alone otherwise.
void ascendantRule(CalculationState& state, Label slotLabel, Label residuaryLabel,
                   std::int32_t count, Heir heir) {
    // A male descendant outweighs any female one, so at most one of the two flags is true and the
    // three outcomes cannot overlap.
    const bool male = maleDescendantSurvives(state);
    const bool female = !male && femaleDescendantSurvives(state);
    if (male || female) {
        appendAt(state, slotLabel, count, 1, 6);
    }
    // Beside daughters only, both this step and the one before it apply. With one daughter's half
    // and the father's sixth, 3/6 + 1/6 leaves 2/6, which he also takes, for 3/6 in all.
    if (!male) {
        // One male head and no female name, so giveResidue hands him the residue undivided.
        state.residuary = {residuaryLabel, "", 1, 0};
    }
    recordRuling(state, heir,
                 male     ? Reason::ascendantSixthBesideMale
                 : female ? Reason::ascendantSixthAndResidue
                          : Reason::ascendantResiduary);
}

} // namespace

void ruleHusband(CalculationState& state) {
    spouseRule(state, "ZEVC", state.husband, 2, Heir::husband, Reason::husbandHalf,
               Reason::husbandQuarter);
}

// The wives share one slot. Three wives beside a descendant hold 1/8 together, and settlement
// needs a denominator of at least 24 to give each a whole part.
void ruleWives(CalculationState& state) {
    spouseRule(state, "ZEVCE", state.wives, 4, Heir::wives, Reason::wivesQuarter,
               Reason::wivesEighth);
}

// The father is the nearest male ascendant, so no exclusion is tested; the two rules below must
// give way to him.
void ruleFather(CalculationState& state) {
    ascendantRule(state, "BABA", "BABA", state.father, Heir::father);
}

// The father's father takes the father's place under the same rule, but only when the father is
// absent.
void ruleFathersFather(CalculationState& state) {
    if (state.father != 0) {
        recordRuling(state, Heir::fathersFather, Reason::excludedByFather);
        return;
    }
    ascendantRule(state, "BABASININ BABASI", "BABASININ BABASI", state.fathersFather,
                  Heir::fathersFather);
}

void ruleFathersFathersFather(CalculationState& state) {
    if (state.father != 0 || state.fathersFather != 0) {
        recordRuling(state, Heir::fathersFathersFather, Reason::excludedByFatherOrGrandfather);
        return;
    }
    // The slot label and the residuary label differ in wording, ending colon and space included.
    // The label table in HeirIdentity.cpp lists both for the same class, so a change here has to
    // be made there too.
    ascendantRule(state, "BABANIN BABASININ BABASI: ", "BABASININ BABASININ BABASI",
                  state.fathersFathersFather, Heir::fathersFathersFather);
}

} // namespace harzel
