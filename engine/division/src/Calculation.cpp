// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Calculation.h"

#include "harzel/Classification.h"
#include "harzel/Conversion.h"
#include "harzel/Errors.h"
#include "harzel/Settlement.h"

#include <stdexcept>

namespace harzel {
namespace {

// The persons of a distant class that the answer counts; refused as the
// residuary-selection window refuses them.
std::int32_t answeredCount(std::string_view countText, std::optional<int> selectedClass) {
    const std::int32_t count = readEntry(countText);
    if (count < 0) {
        throw NegativeCountError(countText);
    }
    if (count > 0 && !selectedClass) {
        throw NoClassSelectedError();
    }
    return count;
}

} // namespace

bool residuaryMissing(const CalculationState& state) {
    return state.residuary.empty();
}

void takeResiduaryAnswer(CalculationState& state, std::string_view countText,
                         std::optional<int> selectedClass) {
    if (selectedClass && (*selectedClass < 1 || *selectedClass > asabeClasses)) {
        throw std::out_of_range("a distant residuary class is numbered 1 to 20");
    }
    const std::int32_t count = answeredCount(countText, selectedClass);
    if (count == 0) {
        state.asabeCount = 0; // nobody of a distant class survives
        return;
    }
    state.asabeCount = count;
    state.asabeChoice = *selectedClass;
    state.residuary.maleName = asabeNames[static_cast<std::size_t>(state.asabeChoice)];
    state.residuary.maleCount = state.asabeCount;
}

bool belongsToDistantKindred(const CalculationState& state) {
    const bool onlySpouse = state.nextSlot == 2 && isSpouse(state.sharers[1]);
    return (state.nextSlot == 1 || onlySpouse) && state.residuary.empty();
}

void settleForReport(CalculationState& state) {
    settleEstate(state);
    state.fixedTotal = state.settledFixedTotal;
    state.shareDenominator = state.settledDenominator;
}

Outcome calculate(CalculationState& state, const HeirEntries& entries,
                  const ResiduaryAnswer& answer) {
    classifyHeirs(state, entries);
    // Given before the question, the answer is read after the heirs whether
    // or not the question comes up.
    answeredCount(answer.countText, answer.selectedClass);
    if (residuaryMissing(state)) {
        takeResiduaryAnswer(state, answer.countText, answer.selectedClass);
        if (belongsToDistantKindred(state)) {
            return Outcome::distantKindred;
        }
    }
    settleForReport(state);
    return Outcome::settled;
}

} // namespace harzel
