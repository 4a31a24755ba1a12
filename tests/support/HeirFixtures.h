// Small builders and printable views of a calculation state for the tests:
// heirs are named by the engine's count names, slots and residuary heirs are
// compared as plain values so that a failure shows the whole table.
#pragma once

#include "harzel/HeirClasses.h"
#include "harzel/Unit3.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harzel::testing {

using Heirs = std::vector<std::pair<std::string, std::string>>;

// Every entry "0" except the named ones.
inline HeirEntries entriesOf(const Heirs& heirs) {
    HeirEntries entries = emptyEntries();
    for (const auto& [countName, text] : heirs) {
        const int index = heirClassIndex(countName);
        if (index < 0) {
            throw std::invalid_argument("no heir class " + countName);
        }
        entries[static_cast<std::size_t>(index)] = text;
    }
    return entries;
}

// The text of an empty class. (Assigned as a string: GCC 12 flags a false
// -Wrestrict on assigning the literal.)
inline const std::string nobody = "0";

// Every class at the most persons it can hold: `many` for a class of any
// number, four wives beside no husband, one of each single person.
inline HeirEntries entriesAtMost(const std::string& many) {
    HeirEntries entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t most = heirClasses[i].mostPersons;
        entries[i] = most == anyNumber ? many : most == fourWives ? "4" : "1";
    }
    entries[static_cast<std::size_t>(heirClassIndex("husband"))] = nobody;
    return entries;
}

struct Slot {
    std::string label;
    std::int32_t count = 0;
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
    bool operator==(const Slot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Slot& slot) {
    return out << "(\"" << slot.label << "\", " << slot.count << ", " << slot.numerator << "/"
               << slot.denominator << ")";
}

inline std::vector<Slot> slotsOf(const CalculationState& state) {
    std::vector<Slot> slots;
    for (int k = 1; k <= filledSlots(state); ++k) {
        const varistipi& s = state.sharers[static_cast<std::size_t>(k)];
        slots.push_back({std::string(s.name), s.count, s.numerator, s.denominator});
    }
    return slots;
}

struct Residuary {
    std::string maleName;
    std::int32_t maleCount = 0;
    std::string femaleName;
    std::int32_t femaleCount = 0;
    bool operator==(const Residuary&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Residuary& r) {
    return out << "\"" << r.maleName << "\"/" << r.maleCount << ", \"" << r.femaleName << "\"/"
               << r.femaleCount;
}

inline Residuary residuaryOf(const CalculationState& state) {
    const kalan& r = state.residuary;
    return {std::string(r.maleName), r.maleCount, std::string(r.femaleName), r.femaleCount};
}

// A state as the classification would leave it: the given slots in order, the
// registers holding the last slot's fraction, and the residuary heirs.
inline CalculationState classifiedState(const std::vector<Slot>& slots,
                                        const Residuary& residuary = {}, std::int32_t wives = 0) {
    CalculationState state;
    state.nextSlot = 1;
    state.wives = wives;
    for (const Slot& slot : slots) {
        state.shareNumerator = slot.numerator;
        state.shareDenominator = slot.denominator;
        appendSharer(state, slot.label, slot.count);
    }
    // Labels are views, as the engine's literals are; the test's strings are
    // kept in a set whose elements never move, so the state stays valid.
    static std::set<std::string, std::less<>> kept;
    const auto intern = [](std::string_view text) -> Label {
        return text.empty() ? Label{} : Label{*kept.emplace(text).first};
    };
    for (int k = 1; k < state.nextSlot; ++k) {
        varistipi& s = state.sharers[static_cast<std::size_t>(k)];
        s.name = intern(s.name);
    }
    state.residuary = {intern(residuary.maleName), intern(residuary.femaleName),
                       residuary.maleCount, residuary.femaleCount};
    return state;
}

} // namespace harzel::testing
