// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SuccessionRows.h"

#include "harzel/Join.h"
#include "harzel/SuccessionTexts.h"

namespace harzel {
namespace {

// Turns the result of a chain of successive deaths into a printable table: its columns, the figure
// of a person in a column, and rows that gather neighbouring persons who read alike.
// successionRows builds the columns once, then walks the persons in order, and sameRow compares
// two of them cell by cell through columnFigure. A blank cell is nullopt, so a person without a
// figure stays apart from one whose figure is 0.
bool sameRow(const SuccessionResult& result, const std::vector<SuccessionColumn>& columns, int a,
             int b) {
    const SuccessionPerson& first = result.persons[static_cast<std::size_t>(a)];
    const SuccessionPerson& second = result.persons[static_cast<std::size_t>(b)];
    if (first.problem != second.problem || first.line != second.line ||
        first.diedIn != second.diedIn) {
        return false;
    }
    for (const SuccessionColumn& column : columns) {
        if (columnFigure(result, column, a) != columnFigure(result, column, b)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<SuccessionColumn> successionColumns(const SuccessionResult& result) {
    std::vector<SuccessionColumn> columns;
    const auto& steps = result.steps;
    // A table carries the multiplier that the next step applies to it, so the last combined column
    // has none. With two steps, M1 takes multiplierBefore of steps[0], the first C column that of
    // steps[1], and the second C column gets nullopt.
    const auto nextMultiplier = [&](std::size_t stepIndex) -> std::optional<std::int64_t> {
        if (stepIndex < steps.size()) {
            return steps[stepIndex].multiplierBefore;
        }
        return std::nullopt;
    };
    // The result must hold at least one problem, as front() of an empty vector is undefined.
    columns.push_back(
        {ColumnKind::problem, 1, "M1", result.problems.front().base, nextMultiplier(0)});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SuccessionStep& step = steps[i];
        const std::string number = std::to_string(step.problem);
        columns.push_back(
            {ColumnKind::problem, step.problem, join("M", number), step.base, step.multiplierOwn});
        columns.push_back({ColumnKind::combined, step.problem, join("C", number), step.combinedBase,
                           nextMultiplier(i + 1)});
    }
    return columns;
}

std::optional<std::int64_t> columnFigure(const SuccessionResult& result,
                                         const SuccessionColumn& column, int person) {
    // Problems are numbered from 1, the vectors from 0.
    const auto k = static_cast<std::size_t>(column.problem - 1);
    if (column.kind == ColumnKind::problem) {
        for (const ProblemEntry& entry : result.problems[k].entries) {
            if (entry.person == person) {
                return entry.siham;
            }
        }
        return std::nullopt;
    }
    const SuccessionPerson& at = result.persons[static_cast<std::size_t>(person)];
    const std::vector<std::int64_t>& amounts = result.combined[k];
    // A combined table can be shorter than the list of persons, so the size is checked before the
    // amount is read. A person with diedIn 3 still has a figure in C2 and is blank from C3 on; a
    // diedIn of 0 blanks nothing.
    if (static_cast<std::size_t>(person) >= amounts.size() ||
        (at.diedIn != 0 && at.diedIn <= column.problem)) {
        return std::nullopt;
    }
    return amounts[static_cast<std::size_t>(person)];
}

std::vector<SuccessionRow> successionRows(const SuccessionResult& result) {
    const std::vector<SuccessionColumn> columns = successionColumns(result);
    std::vector<SuccessionRow> rows;
    const int persons = static_cast<int>(result.persons.size());
    for (int first = 0; first < persons;) {
        int next = first + 1;
        // Only neighbours merge. If persons 0, 1 and 3 are alike and 2 differs, the rows start at
        // 0, 2 and 3 and hold 2, 1 and 1 persons.
        while (next < persons && sameRow(result, columns, first, next)) {
            ++next;
        }
        SuccessionRow row{first, next - first, groupLabel(result, first, next - first)};
        if (result.persons[static_cast<std::size_t>(first)].diedIn != 0) {
            row.label += " ";
            row.label += deathMark;
        }
        rows.push_back(std::move(row));
        first = next;
    }
    return rows;
}

} // namespace harzel
