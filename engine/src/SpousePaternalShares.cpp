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
                std::int32_t denominatorWithoutDescendants) {
    appendAt(state, label, count, 1,
             descendantSurvives(state) ? denominatorWithoutDescendants * 2
                                       : denominatorWithoutDescendants);
}

// The nearest male ascendant takes a sixth beside a male descendant; a sixth
// and the residue beside female descendants only; the residue alone otherwise.
void ascendantRule(CalculationState& state, Label slotLabel, Label residuaryLabel,
                   std::int32_t count) {
    const bool male = maleDescendantSurvives(state);
    const bool female = !male && femaleDescendantSurvives(state);
    if (male || female) {
        appendAt(state, slotLabel, count, 1, 6);
    }
    if (!male) {
        state.residuary = {residuaryLabel, "", 1, 0};
    }
}

} // namespace

void ruleHusband(CalculationState& state) {
    spouseRule(state, "ZEVC", state.husband, 2);
}

void ruleWives(CalculationState& state) {
    spouseRule(state, "ZEVCE", state.wives, 4);
}

void ruleFather(CalculationState& state) {
    ascendantRule(state, "BABA", "BABA", state.father);
}

void ruleFathersFather(CalculationState& state) {
    if (state.father != 0) {
        return;
    }
    ascendantRule(state, "BABASININ BABASI", "BABASININ BABASI", state.fathersFather);
}

void ruleFathersFathersFather(CalculationState& state) {
    if (state.father != 0 || state.fathersFather != 0) {
        return;
    }
    ascendantRule(state, "BABANIN BABASININ BABASI: ", "BABASININ BABASININ BABASI",
                  state.fathersFathersFather);
}

} // namespace harzel
