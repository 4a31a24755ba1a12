// The result of one case as plain text: the settlement's figures when
// deductions were given (EstateOutput.h), the division report with LF line
// ends, each person line followed by the person's amount when an estate was
// given, and the kuruş left over as the last line.
#pragma once

#include "CaseRun.h"

#include <string>

namespace harzel::cli {

// Appends the text of a case that runCase returned for this state.
void appendText(std::string& out, const CalculationState& state, const CaseResult& result);

} // namespace harzel::cli
