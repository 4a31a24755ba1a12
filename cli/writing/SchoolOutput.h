// SPDX-License-Identifier: GPL-3.0-or-later
// A case divided by another school than the Hanafi (--school, "school"): its
// report with the treasury's part, and the school's explanation of every line
// it changes.
#pragma once

#include "CaseResult.h"

#include <string>

namespace harzel::cli {

// The result of runCaseOrRefuse for result.bySchool, as text (the report,
// then with `explain` every sentence) or as one JSON object.
void appendSchoolText(std::string& out, const CaseResult& result, bool explain);
void appendSchoolJson(std::string& out, const CaseResult& result);

// "Mezhep: Şâfiî (klasik görüş)" and a line end.
void appendSchoolHeading(std::string& out, SchoolChoice choice);

// Why a line of the distant kindred divided by the school takes what it
// takes, the spouse's line included, without a line end.
void appendKinSentence(std::string& out, const SchoolDivision& school, const DivisionLine& line);

} // namespace harzel::cli
