// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed set of names found by hashing. A batch looks up count names and
// labels on every case, where a walk through all of them would cost as much
// as the rest of the case. Built at compile time, so a table of names is
// ready before any code runs.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace harzel {

template <std::size_t N> class NameIndex {
public:
    // Throws std::invalid_argument (a compile error in a constant) for a name
    // given twice.
    explicit constexpr NameIndex(const std::array<std::string_view, N>& names) : names_(names) {
        slots_.fill(free);
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t slot = hash(names[i]);
            std::size_t probes = 1;
            while (slots_[slot] != free) {
                if (names_[slots_[slot]] == names[i]) {
                    throw std::invalid_argument("a name given twice");
                }
                slot = (slot + 1) & mask;
                ++probes;
            }
            slots_[slot] = static_cast<std::uint8_t>(i);
            longestProbe_ = probes > longestProbe_ ? probes : longestProbe_;
        }
    }

    // The position of the name in the names given, or -1.
    constexpr int find(std::string_view name) const {
        for (std::size_t slot = hash(name);; slot = (slot + 1) & mask) {
            const std::uint8_t index = slots_[slot];
            if (index == free) {
                return -1;
            }
            if (sameText(names_[index], name)) {
                return index;
            }
        }
    }

    // How many names the longest search for a known name compares.
    constexpr std::size_t longestProbe() const { return longestProbe_; }

private:
    static_assert(N < 255, "slots hold a name's position in one byte");
    // Four slots a name keep runs of taken slots short.
    static constexpr std::size_t slotCount = std::bit_ceil(4 * N);
    static constexpr std::size_t mask = slotCount - 1;
    static constexpr std::uint8_t free = 0xFF;

    // Whether two names are the same, compared eight bytes at a time, the
    // last eight overlapping those before, instead of calling memcmp for a
    // name of a few bytes.
    static constexpr bool sameText(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        if (std::is_constant_evaluated() || a.size() < 8) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (a[i] != b[i]) {
                    return false;
                }
            }
            return true;
        }
        const auto word = [](std::string_view text, std::size_t at) {
            std::uint64_t value;
            std::memcpy(&value, text.data() + at, sizeof value);
            return value;
        };
        for (std::size_t at = 0; at + 8 < a.size(); at += 8) {
            if (word(a, at) != word(b, at)) {
                return false;
            }
        }
        return word(a, a.size() - 8) == word(b, b.size() - 8);
    }

    // The length and four bytes, from both ends and the middle, mixed by one
    // multiplication: names of one family differ in these.
    static constexpr std::size_t hash(std::string_view name) {
        std::uint32_t h = static_cast<std::uint32_t>(name.size());
        if (!name.empty()) {
            const auto at = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
            const std::size_t n = name.size();
            h = h * 31 + at(0);
            h = h * 31 + at(n / 2);
            h = h * 31 + at(n - 1);
            h = h * 31 + at(n >= 2 ? n - 2 : 0);
        }
        h *= 0x9E3779B1u;
        return (h >> 16) & mask;
    }

    std::array<std::string_view, N> names_{};
    std::array<std::uint8_t, slotCount> slots_{};
    std::size_t longestProbe_ = 0;
};

// The index of the names that nameOf reads from the items.
template <typename Item, std::size_t N, typename NameOf>
constexpr NameIndex<N> indexOfNames(const std::array<Item, N>& items, NameOf nameOf) {
    std::array<std::string_view, N> names;
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = nameOf(items[i]);
    }
    return NameIndex<N>(names);
}

} // namespace harzel
