// SPDX-License-Identifier: GPL-3.0-or-later
// Why a school divides a line otherwise than the Hanafi school: the school's
// rule in a Turkish sentence with its source, for every line the school
// changes; every other line keeps the Hanafi sentence.
#pragma once

#include "harzel/Explanation.h"
#include "harzel/SchoolDivision.h"

#include <string>
#include <string_view>

namespace harzel {

std::string_view schoolPointCode(SchoolPoint point); // stable, for programs: "grandfatherMukaseme"

// The works of the school that give the rule.
std::string_view schoolRuleSource(SchoolPoint point, School school);

// The rule's sentence, "Şâfiî mezhebine göre ..." (no caption, no source).
void appendSchoolRuleText(std::string& out, SchoolPoint point, School school);

// The school's note on the class of a record, or none when the school
// divides the class as the Hanafi school does.
const SchoolNote* schoolNoteOf(const ExplanationRecord& record, const SchoolDivision& division);

// "Caption: sentence. (source)": the school's rule where it changes the
// record's line, the Hanafi sentence otherwise.
void appendSchoolExplanationText(std::string& out, const ExplanationRecord& record,
                                 const SchoolDivision& division);
std::string schoolExplanationText(const ExplanationRecord& record, const SchoolDivision& division);

// The treasury's sentence with its source, for a division that leaves the
// treasury a part; empty otherwise.
std::string treasuryNoteText(const SchoolDivision& division);

} // namespace harzel
