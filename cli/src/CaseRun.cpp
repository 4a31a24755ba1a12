#include "CaseRun.h"

namespace harzel::cli {

CaseResult runCase(CalculationState& state, const CaseInput& input) {
    std::optional<Kurus> estate;
    if (input.estate) {
        estate = readAmountOption(*input.estate, AmountField::estate);
    }
    CaseResult result;
    result.outcome = calculate(state, input.entries, {input.asabeCount, input.asabe});
    if (result.outcome == Outcome::settled) {
        result.division = divisionOf(state);
        if (estate) {
            result.amounts = settleDivision({.gross = *estate}, result.division);
        }
    }
    return result;
}

} // namespace harzel::cli
