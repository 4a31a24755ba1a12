// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolsSideBySide.h"

#include "JsonText.h"
#include "harzel/SchoolExplanation.h"
#include "harzel/SchoolReport.h"

#include <array>

namespace harzel::cli {

bool appendSchoolsSideBySide(std::string& out, const CaseInput& input, bool json, bool explain,
                             CaseRefusal& refusal) {
    if (input.estate) {
        refusal.clear();
        refusal.message = "Dört mezhep yan yana yalnız paylarla gösterilir; terikeyi tutarlara "
                          "bölmek için bir mezhep seçiniz";
        return false;
    }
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
    const SchoolTable table = schoolTable(divisions, input.entries);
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
        out += "}}\n";
        return true;
    }
    appendSchoolTable(out, table, "\n");
    if (explain) {
        appendSchoolTableSentences(out, divisions, explanations, "\n");
    }
    return true;
}

} // namespace harzel::cli
