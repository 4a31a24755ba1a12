// SPDX-License-Identifier: GPL-3.0-or-later
// One case from its texts to its result, on a calculation state that the
// caller keeps, so that a batch reuses one state for all its cases.
#pragma once

#include "CaseInput.h"
#include "CaseResult.h"
#include "Money.h"
#include "harzel/Calculation.h"
#include "harzel/Division.h"
#include "harzel/Explanation.h"
#include "harzel/KinBySchool.h"
#include "harzel/KinDivision.h"
#include "harzel/SchoolDivision.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::cli {

// Why a case is refused: the message without its closing period, and the
// distant kindred's code ("DUPLICATE") when they refuse it. A batch keeps one
// from line to line, so that refusing a line needs no heap once it has grown.
struct CaseRefusal {
    std::string message;
    std::string_view code; // empty for the refusals of the entries and the estate

    void clear() {
        message.clear();
        code = {};
    }
};

// Reads the estate and its deductions, then runs the calculation with the
// residuary answer, into a result that a batch reuses from case to case, the
// explanation only when `explained`. The relatives given are checked whether
// or not the case goes to the distant kindred. A refused case returns false
// with its refusal in `refusal`, emptied first. What is truly exceptional
// (counts whose products pass 64 bits) is still thrown (CalculationError).
bool runCaseOrRefuse(CalculationState& state, const CaseInput& input, bool explained,
                     CaseResult& result, CaseRefusal& refusal);

} // namespace harzel::cli
