// SPDX-License-Identifier: GPL-3.0-or-later
// The Civil Code's column of a death before 4.10.1926: mülk passed by
// feraiz, so the column is the Hanafi division; mîrî land by the land laws;
// a property of unknown kind both side by side, the Hanafi column as mülk
// and the other as mîrî. The Hanafi side is never refused for its date.
#pragma once

#include "TreePersons.h"
#include "harzel/FamilyComparison.h"

#include <optional>
#include <string>
#include <vector>

namespace harzel::family {

struct PeriodSide {
    // Empty: the column is the Hanafi division (mülk).
    std::optional<statute::StatutoryDivision> statutory;
    std::vector<std::string> notes;       // what the two columns stand for
    std::vector<std::string> hanafiNotes; // before 1926: the Hanafi division is that time's law
};

// The division by the law of the tree's date, or the refusal of it.
statute::Refusable<PeriodSide> periodSide(const statute::FamilyTree& tree);

// The Hanafi division of the first estate as the Civil Code's column (mülk
// before 1926): each person's share, the treasury's part as the State's.
statute::StatutoryDivision mulkDivision(const HanafiSide& hanafi,
                                        const std::vector<NamedPerson>& named);

// A later death's tree of mülk before 1926 divided by Hanafi law, as the
// Civil Code's column.
statute::Refusable<statute::StatutoryDivision> mulkDivisionOf(const statute::FamilyTree& tree);

} // namespace harzel::family
