// SPDX-License-Identifier: GPL-3.0-or-later
// The combined table as the classical layout draws it: a column per problem
// (Mk, its sihām) and one after each later death (Ck, the combined table),
// the multiplier written above each column, and a row per person, persons of
// one line with equal figures in every column sharing one row.
#pragma once

#include "harzel/Succession.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace harzel {

enum class ColumnKind : unsigned char { problem, combined };

struct SuccessionColumn {
    ColumnKind kind = ColumnKind::problem;
    int problem = 1;
    std::string caption;   // "M1", "M2", "C2"
    std::int64_t base = 0; // the problem's tashih, or the câmia
    // Above M1 and above each Ck the m of the next step, above a later Mk its
    // w; none above the last column.
    std::optional<std::int64_t> multiplier;
};

// M1, then M2, C2, M3, C3, ...
std::vector<SuccessionColumn> successionColumns(const SuccessionResult& result);

// The person's figure in the column, or nothing where his row is blank: he is
// not entered in that problem, not yet in the table, or already dead.
std::optional<std::int64_t> columnFigure(const SuccessionResult& result,
                                         const SuccessionColumn& column, int person);

struct SuccessionRow {
    int firstPerson = 0;
    int persons = 1;
    std::string label; // ends with the death mark for a person who died
};

std::vector<SuccessionRow> successionRows(const SuccessionResult& result);

} // namespace harzel
