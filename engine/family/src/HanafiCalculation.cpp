// SPDX-License-Identifier: GPL-3.0-or-later
#include "HanafiCalculation.h"

#include "harzel/Calculation.h"
#include "harzel/Errors.h"
#include "harzel/KinDivision.h"

namespace harzel::family {

HanafiCalculationResult calculateHanafi(const statute::HanafiFamily& family) {
    const std::string asabeCount = std::to_string(family.asabeCount);
    std::optional<int> asabe;
    if (family.asabeClass > 0) {
        asabe = family.asabeClass;
    }
    // The calculation and the distant kindred's division refuse by throwing;
    // the comparison hands the refusal on as a value.
    try {
        CalculationState state;
        HanafiCalculation calculation;
        if (calculate(state, family.entries, {asabeCount, asabe}) == Outcome::settled) {
            calculation.division = divisionOf(state);
            calculation.explanation = explain(state);
        } else {
            calculation.division = divideDistantKindred(
                {{state.husband, state.wives}, family.kin, KinMethod::muhammad});
        }
        return {std::move(calculation), {}};
    } catch (const CalculationError& error) {
        return {std::nullopt, error.what()};
    }
}

} // namespace harzel::family
