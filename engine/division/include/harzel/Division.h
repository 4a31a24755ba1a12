// SPDX-License-Identifier: GPL-3.0-or-later
// The settled division: the one value that every front end reads after a
// settlement. Its lines come in the order of the report, the sharers first,
// then the residuary heirs; each person's share is a numerator over one
// common denominator. A division among the distant kindred is the same value:
// the spouse's line first, then one line per relative entered, in the order
// entered, those who take nothing included with the reason.
#pragma once

#include "harzel/HeirIdentity.h"
#include "harzel/InlineVector.h"
#include "harzel/KinPath.h"
#include "harzel/KinTerms.h"
#include "harzel/Unit3.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace harzel {

// One line: the heir classes it stands for, their label, how many persons,
// and each person's numerator over the division's denominator.
struct DivisionLine {
    Label label;
    std::int64_t share = 0;
    HeirIdentity heirs;
    std::int32_t count = 0;
    bool residuary = false; // listed under "ASABELER"
    // A relative of the distant kindred (heirs.kin): his class, and why he
    // takes nothing when his share is 0.
    KinReason kinReason = KinReason::none;
    KinClass kinClass{};
};

// Every sharer slot and the two residuary classes: a division of the 22
// classes keeps its lines without taking memory from the heap.
inline constexpr int divisionLineRoom = sharerSlots + 2;

class Division {
public:
    std::int64_t denominator = 1;
    bool awlApplied = false;
    std::int64_t denominatorBeforeAwl = 0; // set when awlApplied
    bool raddApplied = false;
    // Settled with the fixed values of a spouse, the mother and the father.
    bool spouseMotherFather = false;
    // Set for a division among the distant kindred.
    std::optional<KinDecision> kin;

    // Nobody inherits: what the heirs would share goes to the treasury.
    bool toTreasury() const { return kin && kin->outcome == KinOutcome::treasury; }

    // Every line, in report order.
    std::span<const DivisionLine> lines() const { return lines_.view(); }
    std::span<const DivisionLine> sharers() const { return lines().first(sharerCount()); }
    std::span<const DivisionLine> residuaries() const { return lines().subspan(sharerCount()); }

    // No lines, and the case's figures as a new division has them.
    void clear();

    // Appends a line after the others: sharers before residuary heirs.
    // Throws std::logic_error when the lines are out of order.
    void append(const DivisionLine& line);

private:
    std::size_t sharerCount() const { return static_cast<std::size_t>(sharerCount_); }

    InlineVector<DivisionLine, divisionLineRoom> lines_;
    int sharerCount_ = 0;
};

// The division of a state settled for the report (settleForReport).
Division divisionOf(const CalculationState& state);

// The same into a division that a batch refills from case to case.
void fillDivision(const CalculationState& state, Division& division);

// Each person's share of the estate, reduced: "3/8", or "1" for the whole.
std::string reducedShareText(std::int64_t share, std::int64_t denominator);

} // namespace harzel
