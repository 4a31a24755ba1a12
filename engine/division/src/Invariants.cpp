// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Invariants.h"

#include "harzel/Join.h"
#include "harzel/Division.h"

#include <cstdint>

namespace harzel {
namespace {

// Checks a settled division and returns a text about the first broken rule it meets, or nothing
// when the rules hold. brokenInvariant first runs brokenShares on the settled state alone, then
// brokenProportions, which compares that state with the fractions the rules had given before
// settlement. Slots count from 1 in both states, and slot k must mean the same sharer in both. The
// checks change neither state.
std::string describe(const varistipi& slot) {
    return join("\"", slot.name, "\" ", std::to_string(slot.numerator), "/",
                std::to_string(slot.denominator), " for ", std::to_string(slot.count));
}

std::optional<std::string> brokenShares(const CalculationState& settled) {
    const std::int32_t denominator = settled.shareDenominator;
    if (denominator <= 0) {
        return join("the common denominator ", std::to_string(denominator), " is not positive");
    }
    const int n = filledSlots(settled);
    for (int k = 1; k <= n; ++k) {
        const varistipi& slot = settled.sharers[static_cast<std::size_t>(k)];
        // The count is tested first, so the remainder is never taken by zero. A numerator of 4 for
        // 3 persons leaves 1 and is reported; 6 for 3 passes with 2 each.
        if (slot.count <= 0 || slot.numerator < 0 || slot.numerator % slot.count != 0) {
            return join("slot ", std::to_string(k), " ", describe(slot),
                        " has no whole, non-negative share per person");
        }
    }
    const Division division = divisionOf(settled);
    std::int64_t total = 0;
    for (const DivisionLine& line : division.lines()) {
        if (line.share < 0) {
            return join("\"", line.label, "\" has a negative share");
        }
        if (line.heirs.empty()) {
            return join("\"", line.label, "\" stands for no heir class");
        }
        // A line holds the share of one person, so it counts once for each person on it.
        total += line.count * line.share;
    }
    // This must hold after 'awl too, because settlement then raises the denominator to the sum of
    // the shares.
    if (total != denominator) {
        return join("the persons' shares add up to ", std::to_string(total), ", not ",
                    std::to_string(denominator));
    }
    return std::nullopt;
}

// The slot's settled fraction numerator/denominator equals the fraction the
// rule gave it, rule numerator/rule denominator.
bool sameFraction(const varistipi& rule, std::int32_t numerator, std::int32_t denominator) {
    // Cross-multiplying compares without rounding: 3/24 equals 1/8 because 3 * 8 = 1 * 24. The
    // 64-bit products cannot overflow for 32-bit factors.
    return std::int64_t{numerator} * rule.denominator == std::int64_t{rule.numerator} * denominator;
}

std::optional<std::string> brokenProportions(const CalculationState& classified,
                                             const CalculationState& settled) {
    const int n = filledSlots(settled);
    for (int k = 1; k <= n; ++k) {
        const varistipi& rule = classified.sharers[static_cast<std::size_t>(k)];
        const varistipi& slot = settled.sharers[static_cast<std::size_t>(k)];
        // Radd raises the shares of the other sharers, so only the spouse is held to the fraction
        // of the rule.
        if (settled.raddApplied && isSpouse(rule) &&
            !sameFraction(rule, slot.numerator, settled.shareDenominator)) {
            return join("radd changed the spouse's ", describe(rule), " to ",
                        std::to_string(slot.numerator), "/",
                        std::to_string(settled.shareDenominator));
        }
        // Before 'awl raised it, the denominator held every fraction exactly.
        if (settled.awlApplied &&
            !sameFraction(rule, slot.numerator, settled.denominatorBeforeAwl)) {
            // A husband's half and two sisters' two thirds settle as 3 and 4 over 6, and 'awl
            // makes the denominator 7. Against the saved 6, 3/6 still equals 1/2; against 7 the
            // test would always fail.
            return join("'awl changed the proportion of ", describe(rule));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> brokenInvariant(const CalculationState& classified,
                                           const CalculationState& settled) {
    // The shares come first because they prove the denominator positive before the proportions are
    // compared with it.
    if (auto broken = brokenShares(settled)) {
        return broken;
    }
    return brokenProportions(classified, settled);
}

} // namespace harzel
