// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolsSideBySide.h"

#include "JsonText.h"
#include "SchoolOutput.h"
#include "harzel/HeirClasses.h"
#include "harzel/SchoolComparison.h"
#include "harzel/SchoolExplanation.h"

#include <algorithm>
#include <array>

namespace harzel::cli {
namespace {

// The per-person share of each entered class, and of the distant residuary
// class, reduced: the Hanafi division's "1/2".
struct Row {
    std::string name;    // the class's count name, "asabe", or the relative's path
    std::string caption; // as the entry window shows it
    std::int32_t count = 0;
    std::array<std::string, 4> shares;
    std::array<std::string_view, 4> rules; // the school's rule, if it changes the row
    bool differs = false;
};

} // namespace

bool appendSchoolsSideBySide(std::string& out, const CaseInput& input, bool json, bool explain,
                             CaseRefusal& refusal) {
    std::array<CaseResult, 4> results;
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
    std::vector<Row> rows;
    std::vector<ComparedHeir> heirs;
    const auto addRow = [&](std::string name, std::string_view caption, std::int32_t count,
                            const HeirIdentity& identity) {
        rows.push_back({std::move(name), std::string(caption), count, {}, {}});
        heirs.push_back({identity, count});
    };
    if (results[0].division.kin) {
        for (const DivisionLine& line : results[0].division.lines()) {
            if (line.heirs.kin.empty()) {
                const int index = line.heirs.contains(heirClassIndex("husband"))
                                      ? heirClassIndex("husband")
                                      : heirClassIndex("wives");
                const HeirClass& spouse = heirClasses[static_cast<std::size_t>(index)];
                addRow(std::string(spouse.countName), spouse.turkishName, line.count, line.heirs);
            } else {
                addRow(kinPathKey(line.heirs.kin), kinPhrase(line.heirs.kin), line.count,
                       line.heirs);
            }
        }
    } else {
        for (std::size_t i = 0; i < heirClasses.size(); ++i) {
            const std::string& text = input.entries[i];
            if (text != "0" && !text.empty()) {
                addRow(std::string(heirClasses[i].countName), heirClasses[i].turkishName,
                       std::stoi(text), {.entryClasses = std::uint32_t{1} << i});
            }
        }
        for (const DivisionLine& line : results[0].division.lines()) {
            if (line.heirs.distantClass != 0) {
                addRow("asabe", line.label, line.count, line.heirs);
            }
        }
    }
    std::array<SchoolDivision, schoolCount> divisions;
    for (std::size_t s = 0; s < schoolCount; ++s) {
        divisions[s] = results[s].school;
    }
    const SchoolComparison comparison = compareSchools(divisions, heirs);
    const auto sharesOf = [](const SchoolRow& row) {
        std::array<std::string, schoolCount> shares;
        for (std::size_t s = 0; s < schoolCount; ++s) {
            shares[s] = reducedShareText(row.shares[s].share, row.shares[s].denominator);
        }
        return shares;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SchoolRow& row = comparison.rows[r];
        rows[r].shares = sharesOf(row);
        for (std::size_t s = 0; s < schoolCount; ++s) {
            rows[r].rules[s] = row.rules[s] ? schoolPointCode(*row.rules[s]) : std::string_view{};
        }
        rows[r].differs = row.differs;
    }
    const std::array<std::string, schoolCount> treasury = sharesOf(comparison.treasury);
    const bool anyTreasury = std::ranges::any_of(
        comparison.treasury.shares, [](const SchoolShare& share) { return share.share != 0; });
    if (json) {
        out += "{\"outcome\":";
        out += results[0].division.kin ? "\"distantKindred\"" : "\"settled\"";
        out += ",\"classical\":";
        out += input.school.classical ? "true" : "false";
        out += ",\"schools\":[";
        for (std::size_t s = 0; s < allSchools.size(); ++s) {
            out += s == 0 ? "" : ",";
            appendJsonCode(out, schoolCode(allSchools[s]));
        }
        out += "],\"heirs\":[";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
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
                if (!row.rules[s].empty()) {
                    out += separator;
                    appendJsonCode(out, schoolCode(allSchools[s]));
                    out += ':';
                    appendJsonCode(out, row.rules[s]);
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
            appendJsonCode(out, treasury[s]);
        }
        out += "}}\n";
        return true;
    }
    // The text: a column per school, a row per heir, "*" where they differ.
    std::size_t width = 6;
    for (const Row& row : rows) {
        width = std::max(width, row.caption.size() + std::to_string(row.count).size() + 4);
    }
    // Padded by the letters shown, not the bytes: "â" takes two.
    const auto pad = [&out](std::string_view text, std::size_t to) {
        out += text;
        std::size_t shown = 0;
        for (const char c : text) {
            shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        for (; shown < to; ++shown) {
            out += ' ';
        }
    };
    pad("Vâris", width);
    for (const School school : allSchools) {
        pad(schoolCaption(school), 12);
    }
    out += '\n';
    const auto line = [&](std::string_view caption, const std::array<std::string, 4>& shares,
                          bool differs) {
        pad(caption, width);
        for (const std::string& share : shares) {
            pad(share, 12);
        }
        out += differs ? "*\n" : "\n";
    };
    for (const Row& row : rows) {
        line(row.caption + " (" + std::to_string(row.count) + ")", row.shares, row.differs);
    }
    if (anyTreasury) {
        line("Beytülmâl", treasury, comparison.treasury.differs);
    }
    out += "Her pay bir kişinin terikeden payıdır; * mezheplerin ayrıldığı satır.\n";
    if (explain) {
        for (std::size_t s = 1; s < allSchools.size(); ++s) {
            const CaseResult& result = results[s];
            if (result.school.notes.empty()) {
                continue;
            }
            out += '\n';
            appendSchoolHeading(out, result.school.choice);
            if (result.division.kin) {
                for (const DivisionLine& kinLine : result.division.lines()) {
                    appendKinSentence(out, result.school, kinLine);
                    out += '\n';
                }
                continue;
            }
            for (const ExplanationRecord& record : result.explanation.records()) {
                if (schoolNoteOf(record, result.school) != nullptr) {
                    appendSchoolExplanationText(out, record, result.school);
                    out += '\n';
                }
            }
            if (const std::string note = treasuryNoteText(result.school); !note.empty()) {
                out += note;
                out += '\n';
            }
        }
    }
    return true;
}

} // namespace harzel::cli
