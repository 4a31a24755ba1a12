// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinInvariants.h"

#include "KinFraction.h"

#include <algorithm>

namespace harzel {
namespace {

std::string lineName(std::size_t index) {
    return "line " + std::to_string(index + 1);
}

// Called last by brokenKinInvariant, which has by then made sure that division.kin is set and its
// outcome agrees with the lines.
std::optional<std::string> brokenSpouse(const KinCase& kinCase, const Division& division) {
    const KinSpouse spouse = kinCase.spouse;
    const DivisionLine* line = kinSpouseLine(division);
    // Comparing the two truths catches both faults, a spouse without a line and a line without a
    // spouse.
    if ((spouse.husband > 0 || spouse.wives > 0) != (line != nullptr)) {
        return "the spouse's line does not match the spouse";
    }
    if (line == nullptr) {
        return std::nullopt;
    }
    if (line->count != (spouse.husband > 0 ? spouse.husband : spouse.wives)) {
        return "the spouse's line has " + std::to_string(line->count) + " persons";
    }
    // Beside kin the husband keeps 1/2 and the wives 1/4 together; without
    // kin the spouse keeps everything.
    const kin::Wide together = kin::Wide{line->share} * line->count;
    // Multiplying back avoids a rounded division: 3 wives with 1/12 each hold 3 together, and 3 ×
    // 4 gives the denominator 12.
    const int part = division.kin->outcome != KinOutcome::division ? 1 : spouse.husband > 0 ? 2 : 4;
    if (together * part != division.denominator) {
        return "the spouse takes " + std::to_string(static_cast<long long>(together)) + "/" +
               std::to_string(division.denominator) + " in all";
    }
    return std::nullopt;
}

} // namespace

// The order of the checks matters, since later ones dereference or index what earlier ones
// established.
std::optional<std::string> brokenKinInvariant(const KinCase& kinCase, const Division& division) {
    if (!division.kin || division.kin->method != kinCase.method) {
        return "the division is not marked as the distant kindred's with the case's method";
    }
    if (division.denominator <= 0) {
        return "the denominator is not positive";
    }
    const DivisionLine* spouseLine = kinSpouseLine(division);
    const std::span<const DivisionLine> lines = kinLines(division);
    // Equal sizes keep entries[i] in range in the loop below.
    if (lines.size() != kinCase.entries.size()) {
        return "the lines do not match the entries";
    }
    // Summed in 128 bits, so that a wrong share times a large count still shows up as a wrong
    // total.
    kin::Wide total = spouseLine ? kin::Wide{spouseLine->share} * spouseLine->count : 0;
    // Worked out afresh from the lines that have persons; an absent line of a nearer class does
    // not shut out a farther one. It stays empty when there are no kin.
    std::optional<KinClass> nearest;
    for (const DivisionLine& line : lines) {
        if (line.count > 0 && (!nearest || line.kinClass < *nearest)) {
            nearest = line.kinClass;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        if (kinPathKey(line.heirs.kin) != kinCase.entries[i].path) {
            return lineName(i) + " is not the entry's path";
        }
        if (line.label != kinReportLabel(line.heirs.kin) || line.residuary) {
            return lineName(i) + " is not labelled as the relative";
        }
        if (line.share < 0) {
            return lineName(i) + " has a share below 0";
        }
        total += kin::Wide{line.share} * line.count;
        if (line.count == 0 && line.kinReason != KinReason::absent) {
            return lineName(i) + " has nobody but is not marked ABSENT";
        }
        // A line with persons means the loop above has set `nearest`, so it can be dereferenced
        // here.
        if (line.count > 0 && line.kinClass != *nearest &&
            (line.share != 0 || line.kinReason != KinReason::nearerClass)) {
            return lineName(i) + " is outside the nearest class but not excluded by it";
        }
        // Equal truths are the broken cases: share 0 with no reason, or a positive share with one.
        if (line.count > 0 && (line.share == 0) == (line.kinReason == KinReason::none)) {
            return lineName(i) + (line.share == 0 ? " takes nothing without a reason"
                                                  : " takes a share beside a reason");
        }
    }
    // Derived from the lines alone, so the stored outcome is compared with an independent result.
    const KinOutcome outcome = nearest      ? KinOutcome::division
                               : spouseLine ? KinOutcome::raddToSpouse
                                            : KinOutcome::treasury;
    if (division.kin->outcome != outcome) {
        return "the outcome is " + std::string(kinOutcomeKey(division.kin->outcome)) + ", not " +
               std::string(kinOutcomeKey(outcome));
    }
    const kin::Wide expected = outcome == KinOutcome::treasury ? 0 : division.denominator;
    if (total != expected) {
        // std::to_string has no overload for 128-bit integers, hence the casts.
        return "the persons' shares add up to " + std::to_string(static_cast<long long>(total)) +
               ", not " + std::to_string(static_cast<long long>(expected));
    }
    return brokenSpouse(kinCase, division);
}

} // namespace harzel
