#include "CaseRun.h"

namespace harzel::cli {

CaseResult runCase(CalculationState& state, const CaseInput& input) {
    std::optional<Kurus> estate;
    if (input.estate) {
        estate = readEstate(*input.estate);
    }
    CaseResult result;
    result.outcome = calculate(state, input.entries, {input.asabeCount, input.asabe});
    if (result.outcome == Outcome::settled) {
        result.division = divisionOf(state);
        result.explanation = explain(state);
        if (estate) {
            result.amounts = distribute(*estate, result.division);
        }
    } else {
        result.kin = divideDistantKindred(kinCaseOf(state, input.kin));
    }
    return result;
}

} // namespace harzel::cli
