// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a fixed text such as "family" (with its quotes) in a batch line. Every
// line of a batch is looked through for the keys that send it to the family
// tree or to successive deaths, and a line of heir counts is full of quotes,
// where a search that starts at each quote does the most work. This one
// (Horspool's) compares from the end of the text sought and skips ahead by
// up to its length, with the skips worked out when the program is compiled.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace harzel::cli {

template <std::size_t Length> class QuotedKeySearch {
public:
    static_assert(Length > 0);

    // `sought` is a literal: its last byte is the terminating zero.
    consteval explicit QuotedKeySearch(const char (&sought)[Length + 1]) {
        for (std::size_t i = 0; i < Length; ++i) {
            sought_[i] = sought[i];
        }
        skips_.fill(Length);
        for (std::size_t i = 0; i + 1 < Length; ++i) {
            skips_[static_cast<unsigned char>(sought[i])] = Length - 1 - i;
        }
    }

    static constexpr std::size_t size() { return Length; }

    // Where the text sought first stands in `text` at or after `from`;
    // npos when it does not.
    constexpr std::size_t find(std::string_view text, std::size_t from = 0) const {
        const std::string_view sought(sought_.data(), Length);
        for (std::size_t at = from; at + Length <= text.size();) {
            const char last = text[at + Length - 1];
            if (last == sought_[Length - 1] && text.substr(at, Length) == sought) {
                return at;
            }
            at += skips_[static_cast<unsigned char>(last)];
        }
        return std::string_view::npos;
    }

private:
    std::array<char, Length> sought_{};
    std::array<std::size_t, 256> skips_{};
};

template <std::size_t Size> QuotedKeySearch(const char (&)[Size]) -> QuotedKeySearch<Size - 1>;

} // namespace harzel::cli
