// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseRun.h"

namespace harzel::cli {

CaseResult runCase(CalculationState& state, const CaseInput& input) {
    std::optional<EstateFigures> figures;
    if (input.estate) {
        figures = readFigures(*input.estate, input.deductions);
    }
    CaseResult result;
    result.outcome = calculate(state, input.entries, {input.asabeCount, input.asabe});
    if (result.outcome == Outcome::settled) {
        // Relatives given to a case that never reaches the distant kindred are
        // checked all the same: a mistyped one is refused, never passed over.
        checkKinCase(KinSpouse{}, input.kin.entries);
        result.division = divisionOf(state);
        result.explanation = explain(state);
    } else {
        result.division = divideDistantKindred(kinCaseOf(state, input.kin));
    }
    if (figures) {
        result.amounts = settleDivision(*figures, result.division);
        result.deductionsGiven = input.deductions.given();
    }
    return result;
}

} // namespace harzel::cli
