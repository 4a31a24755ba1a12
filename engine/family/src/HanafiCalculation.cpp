// SPDX-License-Identifier: GPL-3.0-or-later
#include "HanafiCalculation.h"

#include "harzel/Calculation.h"
#include "harzel/Errors.h"
#include "harzel/KinDivision.h"
#include "harzel/Refusal.h"

#include <vector>

namespace harzel::family {

// Calculates the counted classes first, then turns a settled case into its division and
// explanation; any other outcome is divided among the distant kindred and keeps an empty
// explanation. A refusal from either stage and a thrown CalculationError all come back as a
// message without a calculation, so the caller needs to test only that.
HanafiCalculationResult calculateHanafi(const statute::HanafiFamily& family) {
    const std::string asabeCount = std::to_string(family.asabeCount);
    std::optional<int> asabe;
    // Zero stands for no class and is passed on as an absent value.
    if (family.asabeClass > 0) {
        asabe = family.asabeClass;
    }
    CalculationState state;
    HanafiCalculation calculation;
    try {
        const CalculationResult result =
            calculateOrRefuse(state, family.entries, {asabeCount, asabe});
        if (result.refusal) {
            return {std::nullopt, refusalMessage(*result.refusal)};
        }
        if (result.outcome == Outcome::settled) {
            calculation.division = divisionOf(state);
            calculation.explanation = explain(state);
        } else {
            std::vector<CheckedKinEntry> checked;
            // The spouses come from state, so the calculation above must have run first. The
            // division is written straight into calculation.
            if (const std::optional<KinRefusal> refusal = divideDistantKindredOrRefuse(
                    {state.husband, state.wives}, family.kin, KinMethod::muhammad,
                    calculation.division, checked)) {
                return {std::nullopt, kinRefusalMessage(*refusal)};
            }
        }
    } catch (const CalculationError& error) { // counts whose products pass 64 bits
        return {std::nullopt, error.what()};
    }
    return {std::move(calculation), {}};
}

} // namespace harzel::family
