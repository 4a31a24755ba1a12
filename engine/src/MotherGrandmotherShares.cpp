/*
 * Appends the fixed shares of the mother and the grandmothers to the shared state. Whatever
 * grandmothers inherit together split a single sixth, and one rule writes the rows for all of them
 * while the rules of the others return early. The guards therefore mirror one another: changing
 * one condition alone could list a grandmother twice or leave her out.
 */
#include "MotherGrandmotherShares.h"

#include "CheckedArithmetic.h"
#include "ShareRuleSupport.h"

namespace harzel {
namespace {

// Every share of the mother and the grandmothers has numerator 1.
void appendAt(CalculationState& state, Label label, std::int32_t count, std::int32_t denominator) {
    rules::appendAt(state, label, count, 1, denominator);
}

// The father's father excludes his own mother, and only her: beside him the
// other great-grandmothers inherit as if she were absent.
bool fathersFathersMotherInherits(const CalculationState& s) {
    return s.fathersFathersMother != 0 && s.fathersFather == 0;
}

} // namespace

// One full sister and one maternal sibling make 2, which lowers the mother from 1/3 to 1/6 even
// without a descendant; a single sibling leaves her the third.
void ruleMother(CalculationState& state) {
    // Siblings count here even when they are themselves excluded.
    std::int32_t siblings = checked::add(state.fullBrothers, state.fullSisters);
    siblings = checked::add(siblings, state.paternalBrothers);
    siblings = checked::add(siblings, state.paternalSisters);
    siblings = checked::add(siblings, state.maternalSiblings);
    appendAt(state, "ANA", state.mother,
             (rules::descendantSurvives(state) || siblings >= 2) ? 6 : 3);
}

void ruleFathersMother(CalculationState& state) {
    if (state.father != 0 || state.mother != 0) {
        return;
    }
    // Both parents are absent from here on. If the mother's mother is there too, this rule writes
    // both rows: 1/12 + 1/12 = 1/6.
    if (state.mothersMother == 0) {
        appendAt(state, "BABASININ ANASI", state.fathersMother, 6);
    } else {
        appendAt(state, "ANANIN ANASI", state.mothersMother, 12);
        appendAt(state, "BABANIN ANASI", state.fathersMother, 12);
    }
}

void ruleMothersMother(CalculationState& state) {
    if (state.mother != 0) {
        return;
    }
    // A living father makes this test fail, since he excludes his own mother but not the mother's
    // mother, who then takes the whole sixth below.
    if (state.father == 0 && state.fathersMother != 0) {
        return; // ruleFathersMother has given both grandmothers their twelfth
    }
    appendAt(state, "ANANIN ANASI", state.mothersMother, 6);
}

void ruleFathersFathersMother(CalculationState& state) {
    if (state.father != 0 || state.mother != 0 || state.fathersMother != 0 ||
        state.fathersFather != 0 || state.mothersMother != 0) {
        return;
    }
    // Only the other two great-grandmothers remain to be tested; how many of them are present sets
    // the denominator: 6 for none, 12 for one, 18 for both.
    const bool mothersSide = state.mothersMothersMother != 0;
    const bool fathersSide = state.fathersMothersMother != 0;
    if (!mothersSide && !fathersSide) {
        appendAt(state, "BABANIN BABASININ ANASI", state.fathersFathersMother, 6);
    } else if (!mothersSide) {
        appendAt(state, "BABANIN ANASININ ANASI", state.fathersMothersMother, 12);
        appendAt(state, "BABANIN BABASININ ANASI", state.fathersFathersMother, 12);
    } else if (!fathersSide) {
        appendAt(state, "ANANIN ANASININ ANASI", state.mothersMothersMother, 12);
        appendAt(state, "BABANIN BABASININ ANASI", state.fathersFathersMother, 12);
    } else {
        // Three rows of 1/18 add up to the same sixth.
        appendAt(state, "ANANIN ANASININ ANASI", state.mothersMothersMother, 18);
        appendAt(state, "BABANIN ANASININ ANASI", state.fathersMothersMother, 18);
        appendAt(state, "BABANIN BABASININ ANASI", state.fathersFathersMother, 18);
    }
}

void ruleFathersMothersMother(CalculationState& state) {
    // The father's father is not part of this guard: beside him the test below is false, and this
    // rule itself splits the sixth with the mother's side.
    if (state.father != 0 || state.mother != 0 || state.fathersMother != 0 ||
        state.mothersMother != 0) {
        return;
    }
    if (fathersFathersMotherInherits(state)) {
        return; // ruleFathersFathersMother shares the sixth among all three
    }
    if (state.mothersMothersMother == 0) {
        appendAt(state, "BABANIN ANASININ ANASI", state.fathersMothersMother, 6);
    } else {
        appendAt(state, "ANANIN ANASININ ANASI", state.mothersMothersMother, 12);
        appendAt(state, "BABANIN ANASININ ANASI", state.fathersMothersMother, 12);
    }
}

void ruleMothersMothersMother(CalculationState& state) {
    const bool alone = state.father == 0 && state.mother == 0 && state.fathersMother == 0 &&
                       state.mothersMother == 0 && !fathersFathersMotherInherits(state) &&
                       state.fathersMothersMother == 0;
    // His side needs no test here, because the rules for the father's female ascendants return at
    // once when he is alive, so she has nobody to share with.
    const bool besideFather = state.mother == 0 && state.mothersMother == 0 && state.father != 0;
    if (alone || besideFather) {
        appendAt(state, "ANANIN ANASININ ANASI", state.mothersMothersMother, 6);
    }
}

} // namespace harzel
