// SPDX-License-Identifier: GPL-3.0-or-later
// Exact shares of an estate under the Civil Code: 64-bit numerator and
// denominator in lowest terms, every product and sum formed in 128 bits. A
// figure that does not fit 64 bits turns the fraction into "too large", which
// every later step keeps, so that the division refuses the case instead of
// showing a wrapped figure.
#pragma once

#include <cstdint>
#include <string>

namespace harzel::statute {

class Fraction {
public:
    constexpr Fraction() = default;
    // n/d reduced; d must not be 0.
    Fraction(std::int64_t numerator, std::int64_t denominator);
    static Fraction whole(std::int64_t value) { return Fraction(value, 1); }
    static Fraction tooLarge();

    std::int64_t numerator() const { return num_; }
    std::int64_t denominator() const { return den_; }
    // False once a step could not be held in 64 bits.
    bool fits() const { return den_ != 0; }
    bool isZero() const { return fits() && num_ == 0; }

    friend Fraction operator+(Fraction a, Fraction b);
    friend Fraction operator-(Fraction a, Fraction b);
    friend Fraction operator*(Fraction a, Fraction b);
    // b must not be zero.
    friend Fraction operator/(Fraction a, Fraction b);
    Fraction& operator+=(Fraction other) { return *this = *this + other; }

    bool operator==(const Fraction&) const = default;
    // For fractions that fit; a too large one compares as unordered.
    friend bool operator<(Fraction a, Fraction b);
    friend bool operator<=(Fraction a, Fraction b) { return !(b < a); }

    // "3/8", "1", "0".
    std::string text() const;

private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

} // namespace harzel::statute
