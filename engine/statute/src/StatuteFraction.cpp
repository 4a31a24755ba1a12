// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/StatuteFraction.h"

#include "harzel/CheckedArithmetic.h"

#include <limits>
#include <numeric>

namespace harzel::statute {
namespace {

using numbers::Wide;

bool fits64(Wide value) {
    return value >= std::numeric_limits<std::int64_t>::min() &&
           value <= std::numeric_limits<std::int64_t>::max();
}

// num/den in lowest terms with a positive denominator, or too large.
Fraction reduced(Wide num, Wide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide common = numbers::gcd(num, den);
    if (common > 1) {
        num /= common;
        den /= common;
    }
    if (!fits64(num) || !fits64(den)) {
        return Fraction::tooLarge();
    }
    return Fraction(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
}

} // namespace

Fraction::Fraction(std::int64_t numerator, std::int64_t denominator)
    : num_(numerator), den_(denominator) {
    // Left unreduced, as a zero denominator is the mark for too large.
    if (den_ == 0) {
        return;
    }
    if (den_ < 0) {
        // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
        if (num_ == std::numeric_limits<std::int64_t>::min() ||
            den_ == std::numeric_limits<std::int64_t>::min()) {
            *this = tooLarge();
            return;
        }
        num_ = -num_;
        den_ = -den_;
    }
    // For a zero numerator the divisor is the denominator itself, so 0/5 is stored as 0/1.
    const std::int64_t common = std::gcd(num_, den_);
    if (common > 1) {
        num_ /= common;
        den_ /= common;
    }
}

Fraction Fraction::tooLarge() {
    Fraction fraction;
    fraction.den_ = 0;
    return fraction;
}

Fraction operator+(Fraction a, Fraction b) {
    if (!a.fits() || !b.fits()) {
        return Fraction::tooLarge();
    }
    return reduced(Wide{a.num_} * b.den_ + Wide{b.num_} * a.den_, Wide{a.den_} * b.den_);
}

Fraction operator-(Fraction a, Fraction b) {
    if (!a.fits() || !b.fits()) {
        return Fraction::tooLarge();
    }
    return reduced(Wide{a.num_} * b.den_ - Wide{b.num_} * a.den_, Wide{a.den_} * b.den_);
}

Fraction operator*(Fraction a, Fraction b) {
    if (!a.fits() || !b.fits()) {
        return Fraction::tooLarge();
    }
    return reduced(Wide{a.num_} * b.num_, Wide{a.den_} * b.den_);
}

Fraction operator/(Fraction a, Fraction b) {
    // Dividing by zero gives the same mark as an overflow.
    if (!a.fits() || !b.fits() || b.num_ == 0) {
        return Fraction::tooLarge();
    }
    return reduced(Wide{a.num_} * b.den_, Wide{a.den_} * b.num_);
}

bool operator<(Fraction a, Fraction b) {
    // With a value that does not fit, both a < b and b < a are false, so this is no basis for
    // sorting such values.
    if (!a.fits() || !b.fits()) {
        return false;
    }
    // Cross-multiplying keeps the direction because stored denominators are positive.
    return Wide{a.num_} * b.den_ < Wide{b.num_} * a.den_;
}

std::string Fraction::text() const {
    if (!fits()) {
        return "?";
    }
    if (den_ == 1) {
        return std::to_string(num_);
    }
    return std::to_string(num_) + "/" + std::to_string(den_);
}

} // namespace harzel::statute
