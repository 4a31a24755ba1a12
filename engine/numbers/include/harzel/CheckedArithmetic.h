// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number arithmetic that refuses to overflow, for every room that counts
// shares or pays kuruş. A sum, difference or product that leaves its type's
// range is nothing, never a wrapped figure; each room turns nothing into its
// own refusal. Products of two 64-bit figures are formed in 128 bits, where
// they always fit, and the fractions built from them are reduced by the
// 128-bit greatest common divisor below.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

namespace harzel::numbers {

// Twice the width of a kuruş amount or a 64-bit share: the product of any two
// 64-bit figures fits, and so does the sum of two such products.
__extension__ using Wide = __int128;

// a + b, or nothing past T's range.
template <std::integral T> constexpr std::optional<T> sum(T a, T b) {
    T value{};
    if (__builtin_add_overflow(a, b, &value)) {
        return std::nullopt;
    }
    return value;
}

// a − b, or nothing past T's range.
template <std::integral T> constexpr std::optional<T> difference(T a, T b) {
    T value{};
    if (__builtin_sub_overflow(a, b, &value)) {
        return std::nullopt;
    }
    return value;
}

// a × b, or nothing past T's range.
template <std::integral T> constexpr std::optional<T> product(T a, T b) {
    T value{};
    if (__builtin_mul_overflow(a, b, &value)) {
        return std::nullopt;
    }
    return value;
}

// A signed figure, 128-bit included, in the signed type T, or nothing past
// T's range.
template <std::signed_integral T, typename From>
requires std::signed_integral<From> || std::same_as<From, Wide>
constexpr std::optional<T> narrowed(From value) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(value);
}

// The greatest common divisor of the magnitudes of a and b; gcd(0, 0) = 0 and
// gcd(a, 0) = |a|. Neither may be the least 128-bit figure, whose magnitude
// has no 128-bit form; the products of 64-bit figures never come near it.
constexpr Wide gcd(Wide a, Wide b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    // Most figures fit 64 bits, where the remainder is far cheaper.
    constexpr Wide narrowMax = std::numeric_limits<std::uint64_t>::max();
    if (a <= narrowMax && b <= narrowMax) {
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

} // namespace harzel::numbers
