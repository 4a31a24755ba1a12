// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Unit3.h"

#include <stdexcept>
#include <type_traits>

namespace harzel {

// Keeps the table of sharers inside a CalculationState: a reset empties it, appending fills the
// slots upward from nextSlot, and counting walks them from slot 1 until a name is empty. Slot 0 is
// never written or counted here. The assertion guards the reset, which relies on the state being
// plain copyable data.
static_assert(std::is_trivially_copyable_v<CalculationState>);

// The empty first caption lets class numbers from 1 index the table directly.
const std::array<std::string_view, asabeClasses + 1> asabeCaptions = {
    "",
    "Erkek Kardeşin Oğlu",
    "Babadan Erkek Kardeşin Oğlu",
    "Amca",
    "Babadan Amca",
    "Amcanın Oğlu",
    "Babadan Amcanın Oğlu",
    "Babanın Amcası",
    "Babanın Babadan Amcası",
    "Babanın Amcasının Oğlu",
    "Babanın Babadan Amcasının Oğlu",
    "Dedenin Amcası",
    "Azad Eden",
    "Azad Edenin Oğlu",
    "Azad Edenin Oğlunun Oğlu",
    "Azad Edenin Babası",
    "Azad Edenin Babasının Babası",
    "Azad Edenin Erkek Kardeşi",
    "Azad Edenin Babadan Erkek Kardeşi",
    "Azad Edenin Ana Baba Bir ve Babadan Amcası",
    "Azad Edeni Azad Eden",
};

void resetState(CalculationState& state) {
    // The state is trivially copyable: one copy of a fresh state resets it.
    static const CalculationState fresh{};
    state = fresh;
}

// The share is taken from shareNumerator and shareDenominator in the state, so both must be set
// before the call.
void appendSharer(CalculationState& state, Label label, std::int32_t count) {
    const std::int32_t slot = state.nextSlot;
    // Tested before any write, so a full table throws with the state unchanged.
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
    // The bound is tested first, so the highest slot read is sharerSlots. A sharer with an empty
    // name would hide those after it.
    while (n < sharerSlots && !state.sharers[static_cast<std::size_t>(n + 1)].name.empty()) {
        ++n;
    }
    return n;
}

} // namespace harzel
