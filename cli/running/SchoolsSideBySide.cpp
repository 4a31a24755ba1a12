// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolsSideBySide.h"

#include "EstateOutput.h"
#include "JsonText.h"
#include "harzel/SchoolExplanation.h"
#include "harzel/SchoolReport.h"

#include <array>

namespace harzel::cli {

bool appendSchoolsSideBySide(std::string& out, const CaseInput& input, bool json, bool explain,
                             CaseRefusal& refusal) {
    std::array<CaseResult, schoolCount> results;
    for (std::size_t s = 0; s < allSchools.size(); ++s) {
        CaseInput one = input;
        one.allSchools = false;
        one.school = {allSchools[s], input.school.classical};
        CalculationState state;
        if (!runCaseOrRefuse(state, one, true, results[s], refusal)) {
            return false;
        }
        if (!results[s].bySchool) {
            // The Hanafi column read as a school's division, with no note.
            results[s].school.choice = one.school;
            results[s].school.division = results[s].division;
            results[s].school.treasuryShare =
                results[s].division.toTreasury() ? results[s].division.denominator : 0;
            results[s].school.notes.clear();
        }
    }
    std::array<SchoolDivision, schoolCount> divisions;
    std::array<Explanation, schoolCount> explanations;
    for (std::size_t s = 0; s < schoolCount; ++s) {
        divisions[s] = results[s].school;
        explanations[s] = results[s].explanation;
    }
    SchoolTable table = schoolTable(divisions, input.entries);
    // The deductions are the same by every school: what the heirs share is
    // the Hanafi settlement's.
    const std::optional<EstateSettlement>& settled = results[0].amounts;
    if (settled) {
        addSchoolAmounts(table, settled->divided);
    }
    if (json) {
        out += "{\"outcome\":";
        out += table.distantKindred ? "\"distantKindred\"" : "\"settled\"";
        out += ",\"classical\":";
        out += input.school.classical ? "true" : "false";
        out += ",\"schools\":[";
        for (std::size_t s = 0; s < allSchools.size(); ++s) {
            out += s == 0 ? "" : ",";
            appendJsonCode(out, schoolCode(allSchools[s]));
        }
        out += "],\"heirs\":[";
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const SchoolTableRow& row = table.rows[r];
            out += r == 0 ? "{\"class\":" : ",{\"class\":";
            appendJsonString(out, row.name);
            out += ",\"caption\":";
            appendJsonString(out, row.caption);
            out += ",\"count\":";
            appendJsonNumber(out, row.count);
            out += ",\"shares\":{";
            for (std::size_t s = 0; s < allSchools.size(); ++s) {
                out += s == 0 ? "" : ",";
                appendJsonCode(out, schoolCode(allSchools[s]));
                out += ':';
                appendJsonCode(out, row.shares[s]);
            }
            if (table.withAmounts) {
                out += "},\"amounts\":{";
                for (std::size_t s = 0; s < allSchools.size(); ++s) {
                    out += s == 0 ? "" : ",";
                    appendJsonCode(out, schoolCode(allSchools[s]));
                    out += ':';
                    appendJsonAmount(out, row.amounts[s]);
                }
            }
            out += "},\"rules\":{";
            const char* separator = "";
            for (std::size_t s = 0; s < allSchools.size(); ++s) {
                if (row.rules[s]) {
                    out += separator;
                    appendJsonCode(out, schoolCode(allSchools[s]));
                    out += ':';
                    appendJsonCode(out, schoolPointCode(*row.rules[s]));
                    separator = ",";
                }
            }
            out += "},\"differs\":";
            out += row.differs ? "true" : "false";
            out += '}';
        }
        out += "],\"treasury\":{";
        for (std::size_t s = 0; s < allSchools.size(); ++s) {
            out += s == 0 ? "" : ",";
            appendJsonCode(out, schoolCode(allSchools[s]));
            out += ':';
            appendJsonCode(out, table.treasury[s]);
        }
        out += '}';
        if (table.withAmounts) {
            out += ",\"treasuryAmounts\":{";
            for (std::size_t s = 0; s < allSchools.size(); ++s) {
                out += s == 0 ? "" : ",";
                appendJsonCode(out, schoolCode(allSchools[s]));
                out += ':';
                appendJsonAmount(out, table.treasuryAmounts[s]);
            }
            out += '}';
            if (results[0].deductionsGiven) {
                appendEstateJson(out, *settled);
            }
        }
        out += "}\n";
        return true;
    }
    if (settled && results[0].deductionsGiven) {
        appendEstateText(out, *settled);
    }
    appendSchoolTable(out, table, "\n");
    if (explain) {
        appendSchoolTableSentences(out, divisions, explanations, "\n");
    }
    return true;
}

} // namespace harzel::cli
