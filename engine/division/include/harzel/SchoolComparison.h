// SPDX-License-Identifier: GPL-3.0-or-later
// One household's divisions by the four schools side by side: a row per heir
// with his share in each school and the rule by which a school changes it,
// and the rows where the schools part marked. What every front end that
// shows the schools side by side reads.
#pragma once

#include "harzel/SchoolDivision.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace harzel {

inline constexpr std::size_t schoolCount = allSchools.size();

// A share of the whole estate: per person, over the division's denominator.
struct SchoolShare {
    std::int64_t share = 0;
    std::int64_t denominator = 1;
};

struct SchoolRow {
    HeirIdentity heirs;
    std::int32_t count = 0;
    std::array<SchoolShare, schoolCount> shares{};               // in the order of allSchools
    std::array<std::optional<SchoolPoint>, schoolCount> rules{}; // the rule that changes it
    bool differs = false; // not every school gives the same fraction
};

struct SchoolComparison {
    std::vector<SchoolRow> rows;
    SchoolRow treasury; // what goes to the treasury (heirs empty)
};

// The heir a row stands for and how many persons he is.
struct ComparedHeir {
    HeirIdentity heirs;
    std::int32_t count = 0;
};

// The rows of `heirs` (those entered, the distant residuary class, the
// relatives) over the divisions of the four schools, in the order of
// allSchools. A line counts for a row when it stands for any of its classes.
SchoolComparison compareSchools(std::span<const SchoolDivision, schoolCount> divisions,
                                std::span<const ComparedHeir> heirs);

} // namespace harzel
