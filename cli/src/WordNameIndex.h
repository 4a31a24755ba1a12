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
    // given twice or longer than the longest.
    consteval explicit WordNameIndex(const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i].size() > longest) {
                throw std::invalid_argument("a name too long");
            }
            const Words words = wordsOf(names[i]);
            std::size_t slot = hash(words, names[i].size());
            while (slots_[slot].index != free) {
                if (slots_[slot].size == names[i].size() && slots_[slot].words == words) {
                    throw std::invalid_argument("a name given twice");
                }
                slot = (slot + 1) & mask;
            }
            slots_[slot] = {words, static_cast<std::uint8_t>(names[i].size()),
                            static_cast<std::uint8_t>(i)};
        }
    }

    // The position among the names of the `size` bytes at `text`, or -1. The
    // wordNameReach bytes from text on are read.
    int find(const char* text, std::size_t size) const {
        if (size > longest) {
            return -1;
        }
        const Words words = wordsAt(text, size);
        for (std::size_t slot = hash(words, size);; slot = (slot + 1) & mask) {
            const Slot& entry = slots_[slot];
            if (entry.index == free) {
                return -1;
            }
            if (entry.size == size && entry.words == words) {
                return entry.index;
            }
        }
    }

private:
    static_assert(N < 255, "slots hold a name's position in one byte");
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
        std::uint8_t size = 0;
        std::uint8_t index = free;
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

    // The first word and the size; a name that starts as another of its
    // size does takes the next free slot.
    static constexpr std::size_t hash(const Words& words, std::size_t size) {
        const std::uint64_t h = (words.word[0] ^ size) * 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(h >> 40) & mask;
    }

    std::array<Slot, slotCount> slots_{};
};

} // namespace harzel::cli::batch
