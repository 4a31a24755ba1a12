// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolSlots.h"

#include "harzel/HeirClasses.h"

namespace harzel::school {

static_assert(heirClasses[static_cast<std::size_t>(Heir::fathersFathersMother)].countName ==
                  "fathersFathersMother",
              "an Heir is the index of its entry class");

Fraction sharersTotal(const CalculationState& state) {
    Fraction total;
    for (int k = 1; k <= filledSlots(state); ++k) {
        const varistipi& sharer = state.sharers[static_cast<std::size_t>(k)];
        total = total + fraction(sharer.numerator, sharer.denominator);
    }
    return total;
}

varistipi* slotNamed(CalculationState& state, Label label) {
    for (int k = 1; k <= filledSlots(state); ++k) {
        if (state.sharers[static_cast<std::size_t>(k)].name == label) {
            return &state.sharers[static_cast<std::size_t>(k)];
        }
    }
    return nullptr;
}

void appendShare(CalculationState& state, Label label, std::int32_t count, Fraction share) {
    state.nextSlot = filledSlots(state) + 1;
    state.shareNumerator = checked::narrow(share.numerator());
    state.shareDenominator = checked::narrow(share.denominator());
    appendSharer(state, label, count);
}

void note(Notes& notes, HeirIdentity heirs, SchoolPoint point) {
    notes.push_back({heirs, point});
}

void note(Notes& notes, Label label, SchoolPoint point) {
    note(notes, heirIdentityOf(label), point);
}

HeirIdentity identityOf(Heir heir) {
    return {.entryClasses = std::uint32_t{1} << static_cast<unsigned>(heir)};
}

} // namespace harzel::school
