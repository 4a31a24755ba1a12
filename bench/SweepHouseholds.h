// SPDX-License-Identifier: GPL-3.0-or-later
// The households of the exhaustive sweep, numbered in one fixed order: each
// single-person class absent or present, the deceased leaves nobody, a
// husband, one wife or two wives, and each other class has 0, 1 or 2 persons
// (2^9 × 4 × 3^11). harzel-sweep checks them all; harzel-sweep-digest counts
// those whose division a change moves.
#pragma once

#include "harzel/HeirClasses.h"

#include <array>
#include <cstdint>
#include <string>

namespace sweep {

// The husband and the wives as one digit, for a deceased leaves either a
// husband or wives: nobody, a husband, one wife, two wives.
inline constexpr std::array<std::array<const char*, 2>, 4> spouseTexts = {
    {{"0", "0"}, {"1", "0"}, {"0", "1"}, {"0", "2"}}};

class Households {
public:
    Households() {
        for (std::size_t i = 0; i < harzel::heirClasses.size(); ++i) {
            if (i == husband) {
                radix_[i] = 1; // read with the wives' digit
            } else if (i == wives) {
                radix_[i] = static_cast<int>(spouseTexts.size());
            } else {
                radix_[i] = harzel::heirClasses[i].mostPersons == harzel::onePerson ? 2 : 3;
            }
            total_ *= static_cast<std::uint64_t>(radix_[i]);
        }
    }

    std::uint64_t total() const { return total_; }

    void read(std::uint64_t index, harzel::HeirEntries& entries) const {
        static const std::string texts[] = {"0", "1", "2"};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::uint64_t digit = index % static_cast<std::uint64_t>(radix_[i]);
            index /= static_cast<std::uint64_t>(radix_[i]);
            if (i == wives) {
                entries[husband] = spouseTexts[digit][0];
                entries[wives] = spouseTexts[digit][1];
            } else if (i != husband) {
                entries[i] = texts[digit];
            }
        }
    }

private:
    static inline const std::size_t husband =
        static_cast<std::size_t>(harzel::heirClassIndex("husband"));
    static inline const std::size_t wives =
        static_cast<std::size_t>(harzel::heirClassIndex("wives"));
    std::array<int, harzel::heirClassCount> radix_{};
    std::uint64_t total_ = 1;
};

// The classes a household has, as "sons=2 mother=1 ".
inline std::string householdText(const harzel::HeirEntries& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] != "0") {
            text += std::string(harzel::heirClasses[i].countName) + "=" + entries[i] + " ";
        }
    }
    return text;
}

} // namespace sweep
