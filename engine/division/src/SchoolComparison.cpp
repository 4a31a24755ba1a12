// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SchoolComparison.h"

#include "harzel/CheckedArithmetic.h"

namespace harzel {
namespace {

using numbers::Wide;

bool stands(const DivisionLine& line, const HeirIdentity& heirs) {
    if (heirs.entryClasses != 0) {
        return (line.heirs.entryClasses & heirs.entryClasses) != 0;
    }
    if (heirs.distantClass != 0) {
        return line.heirs.distantClass == heirs.distantClass;
    }
    return !heirs.kin.empty() && line.heirs.kin == heirs.kin;
}

bool sameFraction(const SchoolShare& a, const SchoolShare& b) {
    return Wide{a.share} * b.denominator == Wide{b.share} * a.denominator;
}

void markDifference(SchoolRow& row) {
    row.differs = false;
    for (std::size_t s = 1; s < schoolCount; ++s) {
        row.differs = row.differs || !sameFraction(row.shares[s], row.shares[0]);
    }
}

} // namespace

SchoolComparison compareSchools(std::span<const SchoolDivision, schoolCount> divisions,
                                std::span<const ComparedHeir> heirs) {
    SchoolComparison comparison;
    comparison.rows.reserve(heirs.size());
    for (const ComparedHeir& heir : heirs) {
        SchoolRow row{.heirs = heir.heirs, .count = heir.count};
        for (std::size_t s = 0; s < schoolCount; ++s) {
            const SchoolDivision& school = divisions[s];
            std::int64_t share = 0;
            for (const DivisionLine& line : school.division.lines()) {
                share += stands(line, heir.heirs) ? line.share : 0;
            }
            row.shares[s] = {share, school.division.denominator};
            if (const SchoolNote* note = school.noteFor(heir.heirs)) {
                row.rules[s] = note->point;
            }
        }
        markDifference(row);
        comparison.rows.push_back(row);
    }
    for (std::size_t s = 0; s < schoolCount; ++s) {
        comparison.treasury.shares[s] = {divisions[s].treasuryShare,
                                         divisions[s].division.denominator};
        if (divisions[s].treasuryShare != 0) {
            comparison.treasury.rules[s] = SchoolPoint::treasury;
        }
    }
    markDifference(comparison.treasury);
    return comparison;
}

} // namespace harzel
