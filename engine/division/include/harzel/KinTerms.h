// SPDX-License-Identifier: GPL-3.0-or-later
// The terms of a division among the distant kindred (zevi'l-erhâm) that its
// lines and the division itself carry: the method, the outcome, and why a
// relative takes nothing.
#pragma once

#include <cstdint>

namespace harzel {

// Imam Muhammad's method (the fatwa) divides at the first generation where the
// sexes differ; Abû Yûsuf's by the claimants' own bodies.
enum class KinMethod : std::uint8_t { muhammad, abuYusuf };

// The kin divide (beside the spouse); with no kin the rest returns to the
// spouse; with nobody at all the estate goes to the treasury.
enum class KinOutcome : std::uint8_t { division, raddToSpouse, treasury };

// Why a line takes nothing; none for a line that takes a share.
enum class KinReason : std::uint8_t {
    none,
    nearerClass,     // CLASS
    nearerDegree,    // DEGREE
    heirChild,       // HEIR_CHILD
    strength,        // STRENGTH
    siblingExcluded, // SIBLING_EXCLUDED
    absent,          // ABSENT
};

// How a division among the distant kindred was made.
struct KinDecision {
    KinOutcome outcome = KinOutcome::treasury;
    KinMethod method = KinMethod::muhammad;
    bool operator==(const KinDecision&) const = default;
};

} // namespace harzel
