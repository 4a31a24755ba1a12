// SPDX-License-Identifier: GPL-3.0-or-later
// The result of one case as the writers take it: the division, its
// explanation and the estate's amounts. Running a case fills it (CaseRun.h);
// a batch keeps one from case to case.
#pragma once

#include "harzel/Calculation.h"
#include "harzel/Division.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Explanation.h"
#include "harzel/KinDivision.h"
#include "harzel/SchoolDivision.h"

#include <optional>
#include <vector>

namespace harzel::cli {

struct CaseResult {
    Outcome outcome = Outcome::settled;
    // The settled division, or the distant kindred's (division.kin).
    Division division;
    // The explanation was asked for: the sentences of a settled case in
    // explanation, those of the distant kindred composed from the division.
    bool explained = true;
    Explanation explanation;                 // settled and explained cases only
    std::optional<EstateSettlement> amounts; // cases with an estate only
    bool deductionsGiven = false; // the settlement's figures are shown beside the amounts
    // The amounts' storage, kept while a case of the batch has no estate so
    // that the next one with an estate needs no heap.
    EstateSettlement keptAmounts;
    // A case divided by another school than the Hanafi: its treasury and
    // the notes on the lines it changes (division is its division).
    bool bySchool = false;
    SchoolDivision school;
    // The room for the relatives' checks, kept from case to case.
    std::vector<CheckedKinEntry> checkedKin;
};

} // namespace harzel::cli
