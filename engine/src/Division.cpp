/*
 * Copies a settled CalculationState into the lines of a Division: the fixed sharers first, then
 * the residuary heirs. It reads the state and changes nothing in it, so the shares must be final
 * before the call.
 */
#include "harzel/Division.h"

namespace harzel {

Division divisionOf(const CalculationState& state) {
    Division division;
    division.denominator = state.shareDenominator;
    const int n = filledSlots(state);
    for (int k = 1; k <= n; ++k) {
        const varistipi& sharer = state.sharers[static_cast<std::size_t>(k)];
        // The numerator belongs to the whole class and is split per person, as 16 among 4 gives 4
        // each. The count must not be zero, and the result is exact when the numerator is a
        // multiple of it.
        division.sharerLines[static_cast<std::size_t>(division.sharerCount++)] = {
            sharer.name, sharer.count, sharer.numerator / sharer.count};
    }
    // Residuary heirs are listed only when something is left for them.
    const kalan& heirs = state.residuary;
    if (state.fixedTotal < state.shareDenominator) {
        // An empty name marks a missing side.
        if (!heirs.maleName.empty()) {
            division.residuaryLines[static_cast<std::size_t>(division.residuaryCount++)] = {
                heirs.maleName, heirs.maleCount, state.maleResidueShare};
        }
        if (!heirs.femaleName.empty()) {
            division.residuaryLines[static_cast<std::size_t>(division.residuaryCount++)] = {
                heirs.femaleName, heirs.femaleCount, state.femaleResidueShare};
        }
    }
    division.awlApplied = state.awlApplied;
    division.denominatorBeforeAwl = state.denominatorBeforeAwl;
    division.raddApplied = state.raddApplied;
    return division;
}

} // namespace harzel
