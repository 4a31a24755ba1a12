// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation state shared by every step of one division of an estate:
// the heir counts as typed, the table of sharers, the residuary heirs, the
// share registers and the figures of the settlement.
#pragma once

#include "harzel/Rulings.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace harzel {

// Heir-class labels are string literals of the engine (see the share rules and
// asabeNames); a slot or the residuary record refers to one of them. A view
// keeps copying a state cheap, and every label outlives every state.
using Label = std::string_view;

// One sharer class: its label, how many persons it has and the fraction of the
// whole estate that the class takes together.
struct varistipi {
    Label name; // empty: the slot is free
    std::int32_t count = 0;
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;

    bool operator==(const varistipi&) const = default;
};

// The husband's and the wives' slots: the settlement leaves them out of radd,
// and a spouse alone among the sharers sends the case to the distant kindred.
inline bool isSpouse(const varistipi& sharer) {
    return sharer.name == "ZEVC" || sharer.name == "ZEVCE";
}

// The residuary heirs: a male class, a female class beside it, or either alone.
// A male takes twice what a female takes.
struct kalan {
    Label maleName;   // empty: none
    Label femaleName; // empty: none
    std::int32_t maleCount = 0;
    std::int32_t femaleCount = 0;

    bool empty() const { return maleName.empty() && femaleName.empty(); }
    bool operator==(const kalan&) const = default;
};

inline constexpr int sharerSlots = 15;
inline constexpr int asabeClasses = 20;

// The twenty distant residuary classes, in order of precedence, indexed 1..20
// (index 0 is unused so that the index is the radio button's number).
inline constexpr std::array<Label, asabeClasses + 1> asabeNames = {
    "",
    "ERKEK KARDESIN OGLU",
    "BABADAN ERKEK KARDESIN OGLU",
    "AMCA",
    "BABADAN AMCA",
    "AMCANIN OGLU",
    "BABADAN AMCANIN OGLU",
    "BABANIN AMCASI",
    "BABANIN BABADAN AMCASI",
    "BABANIN AMCASININ OGLU",
    "BABANIN BABADAN AMCASININ OGLU",
    "DEDENIN AMCASI",
    "AZAD EDEN",
    "AZAD EDENIN OGLU",
    "AZAD EDENIN OGLUNUN OGLU",
    "AZAD EDENIN BABASI",
    "AZAD EDENIN BABASININ BABASI",
    "AZAD EDENIN ERKEK KARDESI",
    "AZAD EDENIN BABADAN ERKEK KARDESI",
    "AZAD EDENIN ANA BABA BIR VE BABADAN AMCASI",
    "AZAD EDENI AZAD EDEN",
};

// The same classes as the residuary-selection window captions them (UTF-8),
// indexed like asabeNames.
extern const std::array<std::string_view, asabeClasses + 1> asabeCaptions;

struct CalculationState {
    // The 22 heir counts, in the order in which the state keeps them.
    std::int32_t sons = 0;
    std::int32_t daughters = 0;
    std::int32_t sonsSons = 0;
    std::int32_t sonsDaughters = 0;
    std::int32_t sonsSonsSons = 0;
    std::int32_t sonsSonsDaughters = 0;
    std::int32_t father = 0;
    std::int32_t mother = 0;
    std::int32_t fathersFather = 0;
    std::int32_t fathersMother = 0;
    std::int32_t fathersFathersFather = 0;
    std::int32_t fathersFathersMother = 0;
    std::int32_t fathersMothersMother = 0;
    std::int32_t fullBrothers = 0;
    std::int32_t fullSisters = 0;
    std::int32_t paternalBrothers = 0;
    std::int32_t paternalSisters = 0;
    std::int32_t maternalSiblings = 0;
    std::int32_t husband = 0;
    std::int32_t wives = 0;
    std::int32_t mothersMother = 0;
    std::int32_t mothersMothersMother = 0;

    // Slots 1..15; index 0 is never used, so that slot k is sharers[k].
    std::array<varistipi, sharerSlots + 1> sharers{};
    std::int32_t nextSlot = 0;

    // The share registers through which a share rule hands a fraction to appendSharer.
    std::int32_t shareNumerator = 0;
    std::int32_t shareDenominator = 1;

    kalan residuary{};

    bool awlApplied = false;
    bool raddApplied = false;
    bool sonsDaughterHasShare = false;
    // Settled with the fixed values of a spouse, the mother and the father.
    bool spouseMotherFatherApplied = false;

    std::int32_t denominatorBeforeAwl = 0;
    std::int32_t fixedTotal = 0;
    std::int32_t maleResidueShare = 0;
    std::int32_t femaleResidueShare = 0;
    std::int32_t residue = 0;
    std::int32_t residuaryHeads = 0;
    std::int32_t settledDenominator = 0;
    std::int32_t settledFixedTotal = 0;

    std::int32_t asabeChoice = 1;
    std::int32_t asabeCount = 0;

    // The decision taken for each heir class, indexed by Heir.
    std::array<Reason, heirClassCount> rulings{};
};

inline void recordRuling(CalculationState& state, Heir heir, Reason reason) {
    state.rulings[static_cast<std::size_t>(heir)] = reason;
}

inline Reason rulingOf(const CalculationState& state, Heir heir) {
    return state.rulings[static_cast<std::size_t>(heir)];
}

// Gives every field its reset value.
void resetState(CalculationState& state);

// Records one sharer in slot nextSlot with the fraction held in the share
// registers, then advances nextSlot. Throws std::logic_error when the table is
// full, which no combination of heirs reaches.
void appendSharer(CalculationState& state, Label label, std::int32_t count);

// The number of filled slots: the leading slots with a name, 15 at most.
int filledSlots(const CalculationState& state);

} // namespace harzel
