#include "SpousePaternalShares.h"

namespace harzel {
namespace {

bool descendantSurvives(const CalculationState& s) {
    return s.sons != 0 || s.daughters != 0 || s.sonsSons != 0 || s.sonsDaughters != 0 ||
           s.sonsSonsSons != 0 || s.sonsSonsDaughters != 0;
}

bool maleDescendantSurvives(const CalculationState& s) {
    return s.sons != 0 || s.sonsSons != 0 || s.sonsSonsSons != 0;
}

bool femaleDescendantSurvives(const CalculationState& s) {
    return s.daughters != 0 || s.sonsDaughters != 0 || s.sonsSonsDaughters != 0;
}

// A spouse's share is halved when any descendant survives.
void spouseRule(CalculationState& state, Label label, std::int32_t count,
                std::int32_t denominatorWithoutDescendants) {
    state.shareNumerator = 1;
    state.shareDenominator = descendantSurvives(state) ? denominatorWithoutDescendants * 2
                                                       : denominatorWithoutDescendants;
    appendSharer(state, label, count);
}

// The nearest male ascendant takes a sixth beside a male descendant; a sixth
// and the residue beside female descendants only; the residue alone otherwise.
void ascendantRule(CalculationState& state, Label slotLabel, Label residuaryLabel,
                   std::int32_t count) {
    const bool male = maleDescendantSurvives(state);
    const bool female = !male && femaleDescendantSurvives(state);
    if (male || female) {
        state.shareNumerator = 1;
        state.shareDenominator = 6;
        appendSharer(state, slotLabel, count);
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
