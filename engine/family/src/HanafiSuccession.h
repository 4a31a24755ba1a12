// SPDX-License-Identifier: GPL-3.0-or-later
// The later deaths of a family under Hanafi law: the first tree and each
// later deceased's family counted into the classes, composed in order of
// death into one table of the first estate (münâsaha).
#pragma once

#include "HanafiCalculation.h"
#include "TreeProblems.h"
#include "harzel/FamilyComparison.h"
#include "harzel/StatutoryTransmission.h"

#include <optional>
#include <string>
#include <vector>

namespace harzel::family {

// A later deceased whom the table cannot hold: nobody inherits from him but a
// spouse or the distant kindred, who stand on no line of the table, or what
// he holds came to him off its lines. He is divided as a single death: the
// spouse's share with the return to her, or the distant kindred by Imam
// Muhammad's method; all he holds passes by that division.
struct DividedApart {
    std::string key;
    std::string label;
    statute::HanafiFamily family;
    HanafiCalculation calculation;
};

struct HanafiSuccession {
    // The problems that entered the table, the first deceased's first, each
    // with its own division for the reasons of its heirs.
    std::vector<TreeProblem> problems;
    std::vector<HanafiCalculation> calculations;
    std::vector<std::string> deceasedLabels; // "" for the first
    SuccessionInput input;
    // None when no later deceased takes anything of the first estate under
    // Hanafi law: the first division stands.
    std::optional<SuccessionResult> result;
    // A later deceased left out of the table, and whom each later family's
    // counting left out.
    std::vector<std::string> notes;
    std::vector<std::string> leftOut; // the keys of those left out, in order of death
    std::vector<DividedApart> apart;  // in order of death
};

// Composes the later deaths, in order of death, onto the first problem. A later deceased who takes
// nothing of the first estate under Hanafi law is left out with a note (the Code may still give him
// a share). Refuses a later family the counting refuses (its code) and what the composition refuses
// (its code and message). A later deceased whose heirs the table cannot hold
// (a spouse alone, the distant kindred), or who holds a part the table does
// not (as one of the distant kindred of the first estate, or an heir of one
// divided apart), is divided apart.
Refusable<HanafiSuccession> composeLaterDeaths(TreeProblem first, HanafiCalculation firstDivision,
                                               const std::vector<statute::LaterDeath>& deaths);

} // namespace harzel::family
