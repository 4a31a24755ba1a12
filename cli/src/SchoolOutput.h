// SPDX-License-Identifier: GPL-3.0-or-later
// A case divided by another school than the Hanafi (--school, "school"): its
// report with the treasury's part, the school's explanation of every line it
// changes; and the four schools side by side (--school all), a row per heir
// with the rows that differ marked.
#pragma once

#include "CaseRun.h"

#include <string>

namespace harzel::cli {

// The result of runCaseOrRefuse for result.bySchool, as text (the report,
// then with `explain` every sentence) or as one JSON object.
void appendSchoolText(std::string& out, const CaseResult& result, bool explain);
void appendSchoolJson(std::string& out, const CaseResult& result);

// The four schools of one case side by side, each divided with the case's
// classical choice; false with `refusal` set when the case is refused.
bool appendSchoolsSideBySide(std::string& out, const CaseInput& input, bool json, bool explain,
                             CaseRefusal& refusal);

} // namespace harzel::cli
