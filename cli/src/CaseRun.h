// SPDX-License-Identifier: GPL-3.0-or-later
// One case from its texts to its result, on a calculation state that the
// caller keeps, so that a batch reuses one state for all its cases.
#pragma once

#include "CaseInput.h"
#include "Money.h"
#include "harzel/Calculation.h"
#include "harzel/Division.h"
#include "harzel/Explanation.h"
#include "harzel/KinDivision.h"

#include <optional>

namespace harzel::cli {

struct CaseResult {
    Outcome outcome = Outcome::settled;
    // The settled division, or the distant kindred's (division.kin).
    Division division;
    Explanation explanation;                 // settled cases only
    std::optional<EstateSettlement> amounts; // cases with an estate only
    bool deductionsGiven = false; // the settlement's figures are shown beside the amounts
};

// Reads the estate and its deductions, then runs the calculation with the residuary answer.
// Throws InputError for the estate and what the calculation throws
// (CalculationError for what the user typed); the relatives given are checked
// (KinRefusedError) whether or not the case goes to the distant kindred.
CaseResult runCase(CalculationState& state, const CaseInput& input);

} // namespace harzel::cli
