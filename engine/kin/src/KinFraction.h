// SPDX-License-Identifier: GPL-3.0-or-later
// Exact fractions for the distant kindred: 64-bit numerators and denominators,
// every product and sum formed in 128 bits and reduced at once. A result that
// does not fit 64 bits refuses the case with OVERFLOW; nothing is rounded.
#pragma once

#include "harzel/CheckedArithmetic.h"

#include <cstdint>
#include <optional>

namespace harzel::kin {

using numbers::gcd;
using numbers::Wide;

// A figure past 64 bits: thrown from deep in the arithmetic, which only
// relatives counted in the thousands of millions reach, and turned into the
// OVERFLOW refusal by the division's entry point.
struct Overflow {};

[[noreturn]] inline void overflow() {
    throw Overflow{};
}

inline std::int64_t narrow(Wide value) {
    const std::optional<std::int64_t> narrowed = numbers::narrowed<std::int64_t>(value);
    if (!narrowed) {
        overflow();
    }
    return *narrowed;
}

struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;

    bool operator==(const Fraction&) const = default;
};

// num/den in lowest terms; den must be positive.
inline Fraction reduced(Wide num, Wide den) {
    const Wide common = gcd(num, den);
    if (common > 1) {
        num /= common;
        den /= common;
    }
    return {narrow(num), narrow(den)};
}

inline Fraction operator*(Fraction a, Fraction b) {
    return reduced(Wide{a.num} * b.num, Wide{a.den} * b.den);
}

inline Fraction operator+(Fraction a, Fraction b) {
    const std::int64_t common = static_cast<std::int64_t>(gcd(a.den, b.den));
    return reduced(Wide{a.num} * (b.den / common) + Wide{b.num} * (a.den / common),
                   Wide{a.den / common} * b.den);
}

inline Fraction operator-(Fraction a, Fraction b) {
    return a + Fraction{-b.num, b.den};
}

// a × part / whole, for a part of a whole counted in units.
inline Fraction portion(Fraction a, Wide part, Wide whole) {
    return a * reduced(part, whole);
}

inline Fraction operator/(Fraction a, Fraction b) {
    return reduced(Wide{a.num} * b.den, Wide{a.den} * b.num);
}

// The least common multiple, refused past 64 bits.
inline std::int64_t lcm(std::int64_t a, std::int64_t b) {
    return narrow(Wide{a / static_cast<std::int64_t>(gcd(a, b))} * b);
}

} // namespace harzel::kin
