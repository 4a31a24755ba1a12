// SPDX-License-Identifier: GPL-3.0-or-later
// The result of one case as plain text: for the distant kindred the greeting
// line first; the settlement's figures when deductions were given
// (EstateOutput.h), the division report with LF line ends, each person line
// followed by the person's amount when an estate was given, and the kuruş
// left over (or, with nobody to inherit, what goes to the treasury) as the
// last line.
#pragma once

#include "CaseResult.h"

#include <string>

namespace harzel::cli {

void appendText(std::string& out, const CaseResult& result);

} // namespace harzel::cli
