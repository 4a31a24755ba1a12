// The settled division as the report shows it: a line per sharer class and
// per residuary class listed, each with its per-person share over one common
// denominator.
#pragma once

#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <span>

namespace harzel {

// One line of the report: how many persons, their class, and each person's
// numerator over the common denominator.
struct PersonLine {
    Label label;
    std::int32_t count = 0;
    std::int32_t share = 0;
};

// What the report shows of a state settled for the report, line by line.
struct Division {
    std::int32_t denominator = 1;
    std::array<PersonLine, sharerSlots> sharerLines{};
    int sharerCount = 0;
    std::array<PersonLine, 2> residuaryLines{}; // listed under "ASABELER"
    int residuaryCount = 0;
    bool awlApplied = false;
    std::int32_t denominatorBeforeAwl = 0;
    bool raddApplied = false;

    std::span<const PersonLine> sharers() const {
        return {sharerLines.data(), static_cast<std::size_t>(sharerCount)};
    }
    std::span<const PersonLine> residuaries() const {
        return {residuaryLines.data(), static_cast<std::size_t>(residuaryCount)};
    }
};

Division divisionOf(const CalculationState& state);

} // namespace harzel
