// SPDX-License-Identifier: GPL-3.0-or-later
// The settled division: the one value that every front end reads after a
// settlement. Its lines come in the order of the report, the sharers first,
// then the residuary heirs; each person's share is a numerator over one
// common denominator.
#pragma once

#include "harzel/HeirIdentity.h"
#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <span>

namespace harzel {

// One line: the heir classes it stands for, their label, how many persons,
// and each person's numerator over the division's denominator.
struct DivisionLine {
    Label label;
    std::int64_t share = 0;
    HeirIdentity heirs;
    std::int32_t count = 0;
    bool residuary = false; // listed under "ASABELER"
};

// Every sharer slot and the two residuary classes.
inline constexpr int divisionLineRoom = sharerSlots + 2;

class Division {
public:
    std::int64_t denominator = 1;
    bool awlApplied = false;
    std::int64_t denominatorBeforeAwl = 0; // set when awlApplied
    bool raddApplied = false;
    // Settled with the fixed values of a spouse, the mother and the father.
    bool spouseMotherFather = false;

    // Every line, in report order.
    std::span<const DivisionLine> lines() const {
        return {lines_.data(), static_cast<std::size_t>(lineCount_)};
    }
    std::span<const DivisionLine> sharers() const { return lines().first(sharerCount()); }
    std::span<const DivisionLine> residuaries() const { return lines().subspan(sharerCount()); }

    // Appends a line after the others: sharers before residuary heirs.
    // Throws std::logic_error when the lines are full or out of order.
    void append(const DivisionLine& line);

private:
    std::size_t sharerCount() const { return static_cast<std::size_t>(sharerCount_); }

    std::array<DivisionLine, divisionLineRoom> lines_{};
    int lineCount_ = 0;
    int sharerCount_ = 0;
};

// The division of a state settled for the report (settleForReport).
Division divisionOf(const CalculationState& state);

} // namespace harzel
