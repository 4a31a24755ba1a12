// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SchoolSettlement.h"

#include <vector>

namespace harzel {

EstateSettlement settleSchoolDivision(const EstateFigures& figures, const SchoolDivision& school) {
    const Division& division = school.division;
    if (school.treasuryShare == 0 || division.toTreasury()) {
        return settleDivision(figures, division);
    }
    // The treasury is settled as one more line of one person, so that its
    // amount is cut by the same rule as every heir's; then it is taken out
    // of the lines again.
    std::vector<LineShare> lines;
    lines.reserve(division.lines().size() + 1);
    for (const DivisionLine& line : division.lines()) {
        lines.push_back({line.count, line.share});
    }
    lines.push_back({1, school.treasuryShare});
    EstateSettlement settlement = settleEstate(figures, lines, division.denominator);
    settlement.treasury = settlement.lines.back().total;
    settlement.distributed -= settlement.treasury;
    settlement.lines.pop_back();
    return settlement;
}

} // namespace harzel
