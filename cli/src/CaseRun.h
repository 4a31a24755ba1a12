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
#include <string>

namespace harzel::cli {

struct CaseResult {
    Outcome outcome = Outcome::settled;
    // The settled division, or the distant kindred's (division.kin).
    Division division;
    // The explanation was asked for: the sentences of a settled case in
    // explanation, those of the distant kindred composed from the division.
    bool explained = true;
    Explanation explanation;                 // settled and explained cases only
    std::optional<EstateSettlement> amounts; // cases with an estate only
    bool deductionsGiven = false; // the settlement's figures are shown beside the amounts
    // The amounts' storage, kept while a case of the batch has no estate so
    // that the next one with an estate needs no heap.
    EstateSettlement keptAmounts;
};

// Reads the estate and its deductions, then runs the calculation with the
// residuary answer, explained. Throws CalculationError (InputError) for what
// the user typed, with the message runCaseOrRefuse gives, and what the
// distant kindred's division throws; the relatives given are checked
// (KinRefusedError) whether or not the case goes to the distant kindred.
CaseResult runCase(CalculationState& state, const CaseInput& input);

// The same into a result that a batch reuses from case to case, the
// explanation only when `explained`. A refused case returns false with the
// message, without its closing period, appended to `refusal`; the refusals of
// the distant kindred are still thrown (KinRefusedError).
bool runCaseOrRefuse(CalculationState& state, const CaseInput& input, bool explained,
                     CaseResult& result, std::string& refusal);

} // namespace harzel::cli
