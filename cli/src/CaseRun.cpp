// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseRun.h"

#include "InputError.h"

#include <utility>

namespace harzel::cli {

bool runCaseOrRefuse(CalculationState& state, const CaseInput& input, bool explained,
                     CaseResult& result, std::string& refusal) {
    std::optional<EstateFigures> figures;
    if (input.estate) {
        figures.emplace();
        if (!readFiguresOrRefuse(*input.estate, input.deductions, *figures, refusal)) {
            return false;
        }
    }
    const CalculationResult calculation =
        calculateOrRefuse(state, input.entries, {input.asabeCount, input.asabe});
    if (calculation.refusal) {
        appendRefusalMessage(refusal, *calculation.refusal);
        return false;
    }
    result.outcome = calculation.outcome;
    result.explained = explained;
    if (result.outcome == Outcome::settled) {
        // Relatives given to a case that never reaches the distant kindred are
        // checked all the same: a mistyped one is refused, never passed over.
        checkKinCase(KinSpouse{}, input.kin.entries);
        fillDivision(state, result.division);
        if (explained) {
            fillExplanation(state, result.explanation);
        }
    } else {
        result.division = divideDistantKindred(kinCaseOf(state, input.kin));
    }
    if (figures) {
        if (!result.amounts) {
            result.amounts.emplace(std::move(result.keptAmounts));
        }
        settleDivision(*figures, result.division, *result.amounts);
        result.deductionsGiven = input.deductions.given();
    } else {
        if (result.amounts) {
            result.keptAmounts = std::move(*result.amounts);
            result.amounts.reset();
        }
        result.deductionsGiven = false;
    }
    return true;
}

CaseResult runCase(CalculationState& state, const CaseInput& input) {
    CaseResult result;
    std::string refusal;
    if (!runCaseOrRefuse(state, input, true, result, refusal)) {
        throw InputError(refusal);
    }
    return result;
}

} // namespace harzel::cli
