/*
 * Checks a finished kin division against the case it came from and describes the first broken rule
 * in words, or returns nothing when all hold. The denominator and the number of lines are tested
 * first, since the later loops rely on them. Then come the single lines, the sum of all shares,
 * the outcome and last the spouse's part.
 */
#include "harzel/KinInvariants.h"

#include "KinFraction.h"

#include <algorithm>

namespace harzel {
namespace {

std::string lineName(std::size_t index) {
    return "line " + std::to_string(index + 1);
}

std::optional<std::string> brokenSpouse(const KinCase& kinCase, const KinDivision& division) {
    const KinSpouse spouse = kinCase.spouse;
    if ((spouse.husband > 0 || spouse.wives > 0) != division.spouse.has_value()) {
        return "the spouse's line does not match the spouse";
    }
    if (!division.spouse) {
        return std::nullopt;
    }
    // Beside kin the husband keeps 1/2 and the wives 1/4 together; without
    // kin the spouse keeps everything.
    const kin::Wide together = kin::Wide{division.spouse->share} * division.spouse->count;
    const int part = division.outcome != KinOutcome::division ? 1 : spouse.husband > 0 ? 2 : 4;
    // Multiplying avoids a rounding division. Two wives with 1 each out of 8 give 2 * 4 = 8, and a
    // husband with 4 out of 8 gives 4 * 2 = 8.
    if (together * part != division.denominator) {
        return "the spouse takes " + std::to_string(static_cast<long long>(together)) + "/" +
               std::to_string(division.denominator) + " in all";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> brokenKinInvariant(const KinCase& kinCase, const KinDivision& division) {
    if (division.denominator <= 0) {
        return "the denominator is not positive";
    }
    if (division.kin.size() != kinCase.entries.size()) {
        return "the lines do not match the entries";
    }
    // Shares are per person, so each is multiplied by its count. Converting to kin::Wide first
    // keeps the product out of the narrower type.
    kin::Wide total =
        division.spouse ? kin::Wide{division.spouse->share} * division.spouse->count : 0;
    std::optional<KinClass> nearest;
    // The nearest class has to be known before any line can be judged, so it takes a pass of its
    // own. Lines without persons do not count.
    for (const KinLine& line : division.kin) {
        if (line.count > 0 && (!nearest || line.kinClass < *nearest)) {
            nearest = line.kinClass;
        }
    }
    for (std::size_t i = 0; i < division.kin.size(); ++i) {
        const KinLine& line = division.kin[i];
        if (kinPathKey(line.path) != kinCase.entries[i].path) {
            return lineName(i) + " is not the entry's path";
        }
        if (line.share < 0) {
            return lineName(i) + " has a share below 0";
        }
        total += kin::Wide{line.share} * line.count;
        if (line.count == 0 && line.reason != KinReason::absent) {
            return lineName(i) + " has nobody but is not marked ABSENT";
        }
        // A line with persons guarantees that nearest is set, so it can be read after the count
        // test.
        if (line.count > 0 && line.kinClass != *nearest &&
            (line.share != 0 || line.reason != KinReason::nearerClass)) {
            return lineName(i) + " is outside the nearest class but not excluded by it";
        }
        // A share of zero and a stated reason must go together: either one without the other is an
        // error.
        if (line.count > 0 && (line.share == 0) == (line.reason == KinReason::none)) {
            return lineName(i) + (line.share == 0 ? " takes nothing without a reason"
                                                  : " takes a share beside a reason");
        }
    }
    const kin::Wide expected = division.outcome == KinOutcome::treasury ? 0 : division.denominator;
    if (total != expected) {
        return "the persons' shares add up to " + std::to_string(static_cast<long long>(total)) +
               ", not " + std::to_string(static_cast<long long>(expected));
    }
    // The outcome is worked out anew from who is present and then compared with the stored one.
    const KinOutcome outcome = nearest           ? KinOutcome::division
                               : division.spouse ? KinOutcome::raddToSpouse
                                                 : KinOutcome::treasury;
    if (division.outcome != outcome) {
        return "the outcome is " + std::string(kinOutcomeKey(division.outcome)) + ", not " +
               std::string(kinOutcomeKey(outcome));
    }
    // The spouse comes last because the expected part depends on the outcome, which has just been
    // confirmed.
    return brokenSpouse(kinCase, division);
}

} // namespace harzel
