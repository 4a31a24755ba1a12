// SPDX-License-Identifier: GPL-3.0-or-later
// A family counted into the classes, divided by Hanafi law: settled with its
// explanation, or among the distant kindred when nobody but a spouse inherits.
#pragma once

#include "harzel/Division.h"
#include "harzel/Explanation.h"
#include "harzel/FamilyToHanafi.h"
#include "harzel/School.h"
#include "harzel/SchoolDivision.h"

#include <optional>
#include <string>

namespace harzel::family {

struct HanafiCalculation {
    Division division;
    Explanation explanation; // a settled case only
    // By another school: its division with the rule of each line it
    // changes, which names why in place of the Hanafi sentence.
    std::optional<SchoolDivision> bySchool;
};

// The division, or the calculation's refusal of the household as its message
// without the closing period (a count out of range, too large a figure).
struct HanafiCalculationResult {
    std::optional<HanafiCalculation> calculation;
    std::string refusal;
};

// By another school the same household is divided by that school's rules
// (divideBySchool), the distant kindred by tenzîl; a part its classical view
// leaves to the treasury is refused, for the family's columns have no place
// for it.
HanafiCalculationResult calculateHanafi(const statute::HanafiFamily& family,
                                        SchoolChoice school = {});

} // namespace harzel::family
