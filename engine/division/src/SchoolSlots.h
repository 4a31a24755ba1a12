// SPDX-License-Identifier: GPL-3.0-or-later
// What the school procedures do to the table of sharers a Hanafi
// classification has filled: read a slot's fraction, take a class out, give
// a class its fraction, and note the lines a school changes.
#pragma once

#include "CheckedArithmetic.h"
#include "Fraction.h"
#include "harzel/SchoolDivision.h"
#include "harzel/Unit3.h"

namespace harzel::school {

using Notes = InlineVector<SchoolNote, 8>;

// The sum of the fractions in the filled slots.
Fraction sharersTotal(const CalculationState& state);

// The slot labelled `label`, or nullptr.
varistipi* slotNamed(CalculationState& state, Label label);

// Takes every slot out whose label `drop` accepts, keeping the others in order.
template <typename Predicate> void removeSlots(CalculationState& state, Predicate drop) {
    int to = 1;
    for (int from = 1; from <= sharerSlots; ++from) {
        varistipi& sharer = state.sharers[static_cast<std::size_t>(from)];
        if (sharer.name.empty()) {
            break;
        }
        if (!drop(sharer.name)) {
            state.sharers[static_cast<std::size_t>(to++)] = sharer;
        }
    }
    for (int k = to; k <= sharerSlots; ++k) {
        state.sharers[static_cast<std::size_t>(k)] = {};
    }
    state.nextSlot = to;
}

// Gives `label` the fraction `share` of the estate for its `count` persons,
// after the filled slots.
void appendShare(CalculationState& state, Label label, std::int32_t count, Fraction share);

// A note on the line labelled `label` (or on a class without a line).
void note(Notes& notes, Label label, SchoolPoint point);
void note(Notes& notes, HeirIdentity heirs, SchoolPoint point);

// The line identity of one of the 22 classes.
HeirIdentity identityOf(Heir heir);

} // namespace harzel::school
