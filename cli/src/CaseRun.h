// One case from its texts to its result, on a calculation state that the
// caller keeps, so that a batch reuses one state for all its cases.
#pragma once

#include "CaseInput.h"
#include "Money.h"
#include "harzel/Calculation.h"
#include "harzel/Division.h"

#include <optional>
#include <string_view>

namespace harzel::cli {

// What the distant-kindred window says; nothing is calculated for such a case.
inline constexpr std::string_view distantKindredText = "ZevilErhâm kısmına hoşgeldiniz.";

struct CaseResult {
    Outcome outcome = Outcome::settled;
    Division division;                       // settled cases only
    std::optional<EstateSettlement> amounts; // settled cases with an estate only
    bool deductionsGiven = false; // the settlement's figures are shown beside the amounts
};

// Reads the estate and its deductions, then runs the calculation with the residuary answer.
// Throws InputError for the estate and what the calculation throws
// (CalculationError for what the user typed).
CaseResult runCase(CalculationState& state, const CaseInput& input);

} // namespace harzel::cli
