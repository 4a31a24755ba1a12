// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/ExplanationInvariants.h"

#include "harzel/Division.h"
#include "harzel/Explanation.h"
#include "harzel/HeirClasses.h"
#include "harzel/HeirIdentity.h"
#include "harzel/Invariants.h"

#include <charconv>
#include <stdexcept>

namespace harzel {
namespace {

// A class set of its own for the distant residuary classes.
constexpr HeirSet distantClass = HeirSet{1} << heirClassCount;

// The distant residuary classes fold into one bit here, whatever number the identity carries,
// because the explanation has a single record for them too. Bit heirClassCount lies just above the
// entered classes, so the two kinds cannot collide.
HeirSet classesOf(const HeirIdentity& identity) {
    return identity.entryClasses | (identity.distantClass != 0 ? distantClass : 0);
}

// A line may name several classes and a class may stand in several lines; the union keeps one bit
// for each. No lines give 0.
HeirSet classesOf(std::span<const DivisionLine> lines) {
    HeirSet heirs = 0;
    for (const DivisionLine& line : lines) {
        heirs |= classesOf(line.heirs);
    }
    return heirs;
}

// sharerAndResiduary passes this test and the next one, so such an heir needs both lines; excluded
// and nothingLeft pass neither, so they must have none.
bool hasSharerLine(Status status) {
    return status == Status::sharer || status == Status::sharerAndResiduary;
}

bool hasResiduaryLine(Status status) {
    return status == Status::residuaryByHimself || status == Status::residuaryWithAnother ||
           status == Status::residuaryTogetherWithAnother || status == Status::sharerAndResiduary;
}

std::string lineName(bool present) {
    return present ? "a line" : "no line";
}

// The fraction a rule gave the slots of a class, "numerator/denominator".
bool slotHasFraction(const CalculationState& classified, HeirSet heir, std::string_view fraction) {
    // The fraction must contain a slash: "1/12" has it at position 1 and is read as 1 and 12.
    std::int32_t numerator = 0;
    std::int32_t denominator = 0;
    const auto slash = fraction.find('/');
    std::from_chars(fraction.data(), fraction.data() + slash, numerator);
    std::from_chars(fraction.data() + slash + 1, fraction.data() + fraction.size(), denominator);
    // Slots are counted from 1, so index 0 is not read.
    for (int k = 1; k <= filledSlots(classified); ++k) {
        const varistipi& slot = classified.sharers[static_cast<std::size_t>(k)];
        if ((classesOf(heirIdentityOf(slot.name)) & heir) != 0) {
            // The first slot of the class decides. Both terms must match as written: a slot
            // holding 2/12 would not satisfy "1/6".
            return slot.numerator == numerator && slot.denominator == denominator;
        }
    }
    return false;
}

// The lines are compared first, then the fraction, then the named classes; the first disagreement
// is returned and the rest are not looked at.
std::optional<std::string> brokenRecord(const CalculationState& classified,
                                        const ExplanationRecord& record, HeirSet heir,
                                        HeirSet sharerLines, HeirSet residuaryLines) {
    const Status status = statusOf(record.reason);
    const std::string name(record.heirName);
    const bool sharer = (sharerLines & heir) != 0;
    const bool residuary = (residuaryLines & heir) != 0;
    if (sharer != hasSharerLine(status) || residuary != hasResiduaryLine(status)) {
        return name + " is explained as " + std::string(statusCode(status)) + " but has " +
               lineName(sharer) + " among the sharers and " + lineName(residuary) +
               " among the residuary heirs";
    }
    const std::string_view fraction = fractionOf(record.reason);
    // This reason is exempt because its text in the table describes a third of a remainder, not a
    // plain fraction of the estate.
    if (sharer && record.reason != Reason::motherThirdOfRemainder &&
        !slotHasFraction(classified, heir, fraction)) {
        return name + " is explained with " + std::string(fraction) +
               ", which its slot does not hold";
    }
    // With an empty set the {by} in the sentence would be replaced by nothing, leaving a reason
    // without its cause.
    if (namesHeirs(record.reason) && record.by == 0) {
        return name + " is explained by " + std::string(reasonCode(record.reason)) +
               " without naming a class";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> brokenExplanation(const CalculationState& classified,
                                             const CalculationState& settled) {
    Explanation explanation;
    // explain throws for an entered class without a decision. The tests get that as a description
    // like the others; std::out_of_range, thrown for an unknown reason, derives from logic_error
    // and is caught too.
    try {
        explanation = explain(settled);
    } catch (const std::logic_error& error) {
        return std::string(error.what());
    }
    const Division division = divisionOf(settled);
    const HeirSet sharerLines = classesOf(division.sharers());
    const HeirSet residuaryLines = classesOf(division.residuaries());
    HeirSet explained = 0;
    for (const ExplanationRecord& record : explanation.records()) {
        const int index = heirClassIndex(record.heirName);
        // "asabe" is not an entered class, so a negative index stands for the distant record.
        const HeirSet heir = index < 0 ? distantClass : heirSet(static_cast<Heir>(index));
        explained |= heir;
        if (auto broken = brokenRecord(classified, record, heir, sharerLines, residuaryLines)) {
            return broken;
        }
    }
    // The loop visits records only, so a class with a line but no record would pass unnoticed
    // without this difference of the sets.
    if (const HeirSet unexplained = (sharerLines | residuaryLines) & ~explained; unexplained != 0) {
        return "the division gives a share to a class without an explanation";
    }
    return std::nullopt;
}

} // namespace harzel
