/*
 * Resets the calculation state and keeps its table of sharers, whose slots run from 1 to
 * sharerSlots. A rule first sets the share in the state, then appendSharer copies it into the next
 * slot.
 */
#include "harzel/Unit3.h"

#include <stdexcept>
#include <type_traits>

namespace harzel {

static_assert(std::is_trivially_copyable_v<CalculationState>);

void resetState(CalculationState& state) {
    // The state is trivially copyable: one copy of a fresh state resets it.
    static const CalculationState fresh{};
    state = fresh;
}

void appendSharer(CalculationState& state, Label label, std::int32_t count) {
    const std::int32_t slot = state.nextSlot;
    // Tested before any write, so a throw leaves the state unchanged.
    if (slot < 1 || slot > sharerSlots) {
        throw std::logic_error("the sharer table has no free slot");
    }
    varistipi& sharer = state.sharers[static_cast<std::size_t>(slot)];
    sharer.name = label;
    sharer.count = count;
    sharer.numerator = state.shareNumerator;
    sharer.denominator = state.shareDenominator;
    state.nextSlot = slot + 1;
}

int filledSlots(const CalculationState& state) {
    int n = 0;
    // The bound comes first, so no slot above sharerSlots is read; the first empty name ends the
    // count.
    while (n < sharerSlots && !state.sharers[static_cast<std::size_t>(n + 1)].name.empty()) {
        ++n;
    }
    return n;
}

} // namespace harzel
