// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Calculation.h"

#include "harzel/Classification.h"
#include "harzel/Conversion.h"
#include "harzel/Errors.h"
#include "harzel/Refusal.h"
#include "harzel/Settlement.h"

#include <stdexcept>

namespace harzel {
namespace {

// Why the residuary-selection window refuses the answer, if it does.
Refused answerRefusal(std::string_view countText, std::optional<int> selectedClass) {
    const EntryValue count = entryValue(countText);
    if (!count) {
        return Refusal{RefusalKind::notInteger, countText, {}, 0, std::nullopt};
    }
    if (*count < 0) {
        return Refusal{RefusalKind::negativeCount, countText, {}, 0, std::nullopt};
    }
    if (*count > 0 && !selectedClass) {
        return Refusal{RefusalKind::noClassSelected, {}, {}, 0, std::nullopt};
    }
    return std::nullopt;
}

} // namespace

bool residuaryMissing(const CalculationState& state) {
    return state.residuary.empty();
}

// The class number is checked before the count is looked at, so class 21 throws std::out_of_range
// even beside a count of 0. Both checks come before any write, leaving the state as it was when
// they throw.
void takeResiduaryAnswer(CalculationState& state, std::string_view countText,
                         std::optional<int> selectedClass) {
    if (selectedClass && (*selectedClass < 1 || *selectedClass > asabeClasses)) {
        throw std::out_of_range("a distant residuary class is numbered 1 to 20");
    }
    if (const Refused refusal = answerRefusal(countText, selectedClass)) {
        throwRefusal(*refusal);
    }
    const std::int32_t count = readEntry(countText);
    if (count == 0) {
        // The residuary stays empty on this path, which is what lets belongsToDistantKindred still
        // answer yes afterwards.
        state.asabeCount = 0; // nobody of a distant class survives
        return;
    }
    state.asabeCount = count;
    state.asabeChoice = *selectedClass;
    state.residuary.maleName = asabeNames[static_cast<std::size_t>(state.asabeChoice)];
    state.residuary.maleCount = state.asabeCount;
}

// Slots are numbered from 1, so nextSlot 1 means no sharer at all and 2 means a single sharer, in
// slot 1.
bool belongsToDistantKindred(const CalculationState& state) {
    const bool onlySpouse = state.nextSlot == 2 && isSpouse(state.sharers[1]);
    return (state.nextSlot == 1 || onlySpouse) && state.residuary.empty();
}

void settleForReport(CalculationState& state) {
    settleEstate(state);
    // fillDivision reads these two fields and not the settled ones. If settleEstate throws, the
    // copy never happens.
    state.fixedTotal = state.settledFixedTotal;
    state.shareDenominator = state.settledDenominator;
}

CalculationResult classifyOrRefuse(CalculationState& state, const HeirEntries& entries,
                                   const ResiduaryAnswer& answer) {
    if (Refused refusal = classifyHeirsOrRefuse(state, entries)) {
        return {Outcome::settled, refusal};
    }
    // Given before the question, the answer is read after the heirs whether
    // or not the question comes up.
    if (Refused refusal = answerRefusal(answer.countText, answer.selectedClass)) {
        return {Outcome::settled, refusal};
    }
    if (residuaryMissing(state)) {
        takeResiduaryAnswer(state, answer.countText, answer.selectedClass);
        if (belongsToDistantKindred(state)) {
            return {Outcome::distantKindred, std::nullopt};
        }
    }
    return {Outcome::settled, std::nullopt};
}

CalculationResult calculateOrRefuse(CalculationState& state, const HeirEntries& entries,
                                    const ResiduaryAnswer& answer) {
    const CalculationResult result = classifyOrRefuse(state, entries, answer);
    if (!result.refusal && result.outcome == Outcome::settled) {
        settleForReport(state);
    }
    return result;
}

Outcome calculate(CalculationState& state, const HeirEntries& entries,
                  const ResiduaryAnswer& answer) {
    const CalculationResult result = calculateOrRefuse(state, entries, answer);
    if (result.refusal) {
        throwRefusal(*result.refusal);
    }
    return result.outcome;
}

} // namespace harzel
