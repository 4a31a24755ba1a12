// SPDX-License-Identifier: GPL-3.0-or-later
// A case divided by another school than the Hanafi (--school, "school"): its
// report with the treasury's part, and the school's explanation of every line
// it changes. The text is the report layer's (harzel/SchoolReport.h).
#pragma once

#include "CaseResult.h"

#include <string>

namespace harzel::cli {

// The result of runCaseOrRefuse for result.bySchool, as text (the report,
// then with `explain` every sentence) or as one JSON object.
void appendSchoolText(std::string& out, const CaseResult& result, bool explain);
void appendSchoolJson(std::string& out, const CaseResult& result);

} // namespace harzel::cli
