// SPDX-License-Identifier: GPL-3.0-or-later
// A household divided by another school than the Hanafi, as text: the school's
// heading, its report with the treasury's line and the school's sentences; and
// the four schools side by side, a row per heir with '*' where they part. The
// command line and the windows write the same text, each with its own line
// end.
#pragma once

#include "harzel/EstateSettlement.h"
#include "harzel/Explanation.h"
#include "harzel/HeirClasses.h"
#include "harzel/SchoolComparison.h"
#include "harzel/SchoolDivision.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harzel {

// "Mezhep: Şâfiî (klasik görüş)" and the line end.
void appendSchoolHeading(std::string& out, SchoolChoice choice, std::string_view lineEnd);

// Why a line of the distant kindred divided by the school takes what it
// takes, the spouse's line included, without a line end.
void appendKinSentence(std::string& out, const SchoolDivision& school, const DivisionLine& line);

// The heading, the division's report (the distant kindred's with their
// greeting) and the treasury's part; with `explain` an empty line and a
// sentence for every line: the school's rule where it changes the line, the
// Hanafi sentence of `explanation` otherwise (a settled case's explanation;
// the distant kindred's sentences are composed from the division). With
// `amounts` (settleSchoolDivision's) each person's amount stands beside his
// line, the treasury's beside its own, and the kuruş left over below them.
void appendSchoolReport(std::string& out, const SchoolDivision& school,
                        const Explanation& explanation, bool explain, std::string_view lineEnd,
                        const EstateSettlement* amounts = nullptr);

// One heir of the four schools' table: each share reduced ("1/2"), per person.
struct SchoolTableRow {
    std::string name;    // the class's count name, "asabe", or the relative's path
    std::string caption; // as the entry window shows it
    std::int32_t count = 0;
    std::array<std::string, schoolCount> shares;
    std::array<std::optional<SchoolPoint>, schoolCount> rules; // the rule that changes the row
    bool differs = false;
    std::array<SchoolShare, schoolCount> fractions{}; // the shares as numbers
    std::array<Kurus, schoolCount> amounts{};         // with an estate: each person's amount
};

struct SchoolTable {
    bool distantKindred = false;
    std::vector<SchoolTableRow> rows;
    std::array<std::string, schoolCount> treasury;
    bool treasuryDiffers = false;
    bool anyTreasury = false; // a school leaves the treasury a part
    std::array<SchoolShare, schoolCount> treasuryFractions{};
    // With an estate: the amounts beside the shares.
    bool withAmounts = false;
    std::array<Kurus, schoolCount> treasuryAmounts{};
};

// The rows of the entered classes (entries, as typed), the distant residuary
// class and, among the distant kindred, the spouse and every relative, over
// the four divisions in the order of allSchools.
SchoolTable schoolTable(std::span<const SchoolDivision, schoolCount> divisions,
                        const HeirEntries& entries);

// Each person's amount by every school, and the treasury's: `divided`, what
// the heirs share after the deductions (the same whatever the school), times
// each share, cut to the kuruş as the estate's settlement cuts it.
void addSchoolAmounts(SchoolTable& table, Kurus divided);

// The table: a column per school, a row per heir, '*' where they part, the
// treasury's row when a school leaves it a part, and the closing line; with
// amounts the same rows again with each person's amount.
void appendSchoolTable(std::string& out, const SchoolTable& table, std::string_view lineEnd);

// For each school after the Hanafi that changes a line: an empty line, its
// heading and the sentence of every line it changes (explanations[s] is the
// settled case's explanation by that school).
void appendSchoolTableSentences(std::string& out,
                                std::span<const SchoolDivision, schoolCount> divisions,
                                std::span<const Explanation, schoolCount> explanations,
                                std::string_view lineEnd);

} // namespace harzel
