// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed set of short names, found where they stand in a batch line by
// comparing whole eight-byte words: the names of a case's keys and of the
// heirs are looked up several times in each line, and hashing and comparing
// them byte by byte cost more than reading the rest of the line. Built when
// the program is compiled, from the same lists of names as the other
// lookups.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace harzel::cli::batch {

// How many bytes from a name's start find() may read, past the name itself.
inline constexpr std::size_t wordNameReach = 24;

template <std::size_t N> class WordNameIndex {
public:
    static constexpr std::size_t longest = wordNameReach;

    // Throws std::invalid_argument (a compile error in a constant) for a name
    // given twice, longer than the longest, or when no multiplier tried
    // gives each name a slot of its own.
    consteval explicit WordNameIndex(const std::array<std::string_view, N>& names) {
        std::array<Words, N> words;
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i].size() > longest) {
                throw std::invalid_argument("a name too long");
            }
            words[i] = wordsOf(names[i]);
            for (std::size_t j = 0; j < i; ++j) {
                if (names[j] == names[i]) {
                    throw std::invalid_argument("a name given twice");
                }
            }
        }
        multiplier_ = firstMultiplier;
        while (!placeAll(names, words)) {
            multiplier_ += multiplierStep;
            if (multiplier_ == firstMultiplier + triedMultipliers * multiplierStep) {
                throw std::invalid_argument("no multiplier gives each name a slot of its own");
            }
        }
    }

    // The position among the names of the `size` bytes at `text`, or -1. The
    // wordNameReach bytes from text on are read. Each name has a slot of its
    // own, so a text is compared with one name at most.
    int find(const char* text, std::size_t size) const {
        if (size > longest) {
            return -1;
        }
        const Words words = wordsAt(text, size);
        const Slot& entry = slots_[slotOf(words, size)];
        return entry.size == size && entry.words == words ? entry.index : -1;
    }

private:
    static_assert(longest < 0xFF, "a free slot's size is longer than any text looked up");
    static constexpr std::size_t slotCount = std::bit_ceil(4 * N);
    static constexpr std::size_t mask = slotCount - 1;
    static constexpr std::uint8_t free = 0xFF;

    // A name's bytes, byte i in word i / 8 at bits 8 * (i % 8), zeros after
    // its end.
    struct Words {
        std::array<std::uint64_t, longest / 8> word{};
        constexpr bool operator==(const Words&) const = default;
    };

    struct Slot {
        Words words;
        std::uint8_t size = free; // no text is as long: a free slot matches none
        int index = -1;
    };

    static constexpr Words wordsOf(std::string_view name) {
        Words words;
        for (std::size_t i = 0; i < name.size(); ++i) {
            words.word[i / 8] |= std::uint64_t{static_cast<unsigned char>(name[i])}
                                 << (8 * (i % 8));
        }
        return words;
    }

    static Words wordsAt(const char* text, std::size_t size) {
        const Words& kept = keptBytes[size];
        Words words;
        for (std::size_t i = 0; i < words.word.size(); ++i) {
            std::uint64_t word;
            std::memcpy(&word, text + 8 * i, sizeof word);
            if constexpr (std::endian::native == std::endian::big) {
                word = __builtin_bswap64(word);
            }
            words.word[i] = word & kept.word[i];
        }
        return words;
    }

    // For each size, the bits of the words that a name of that size fills.
    static constexpr std::array<Words, longest + 1> keptBytes = [] {
        std::array<Words, longest + 1> masks{};
        for (std::size_t size = 0; size <= longest; ++size) {
            for (std::size_t i = 0; i < size; ++i) {
                masks[size].word[i / 8] |= std::uint64_t{0xFF} << (8 * (i % 8));
            }
        }
        return masks;
    }();

    static constexpr std::uint64_t firstMultiplier = 0x9E3779B97F4A7C15u;
    static constexpr std::uint64_t multiplierStep = 2; // multipliers stay odd
    static constexpr std::uint64_t triedMultipliers = 1000;

    // The slot of a name, from its first two words (several names of a size
    // start with the same eight bytes; none shares sixteen) and its size.
    // Names that only their third word told apart would find no multiplier.
    constexpr std::size_t slotOf(const Words& words, std::size_t size) const {
        const std::uint64_t folded = words.word[0] ^ std::rotl(words.word[1], 21) ^ size;
        return static_cast<std::size_t>((folded * multiplier_) >> 40) & mask;
    }

    // Puts each name in its slot; false, leaving the slots empty, when two
    // names would share one.
    constexpr bool placeAll(const std::array<std::string_view, N>& names,
                            const std::array<Words, N>& words) {
        slots_ = {};
        for (std::size_t i = 0; i < N; ++i) {
            Slot& slot = slots_[slotOf(words[i], names[i].size())];
            if (slot.index >= 0) {
                slots_ = {};
                return false;
            }
            slot = {words[i], static_cast<std::uint8_t>(names[i].size()), static_cast<int>(i)};
        }
        return true;
    }

    std::uint64_t multiplier_ = firstMultiplier;
    std::array<Slot, slotCount> slots_{};
};

} // namespace harzel::cli::batch
