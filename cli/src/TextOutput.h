// The result of one case as plain text: the division report with LF line
// ends, each person line followed by the person's amount when an estate was
// given, and the kuruş left over as the last line.
#pragma once

#include "CaseRun.h"

#include <string>

namespace harzel::cli {

// The last line of a report with amounts: the kuruş that cutting every part to
// the kuruş leaves undistributed.
inline constexpr std::string_view remainderCaption = "Kuruşa yuvarlamadan artan";

void appendText(std::string& out, const CaseResult& result);

} // namespace harzel::cli
