// SPDX-License-Identifier: GPL-3.0-or-later
// An exact fraction of the estate for the school procedures that weigh shares
// against each other (the grandfather's best of three, the full sisters' cap).
// Always reduced, its denominator positive; a figure that leaves 64 bits
// stops the division with CountsTooLargeError, as the settlement does.
#pragma once

#include "harzel/CheckedArithmetic.h"
#include "harzel/Errors.h"

#include <cstdint>
#include <limits>

namespace harzel::school {

using numbers::Wide;

class Fraction {
public:
    constexpr Fraction() = default;
    Fraction(Wide numerator, Wide denominator) { assign(numerator, denominator); }

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }

    friend Fraction operator+(Fraction a, Fraction b) {
        return {Wide{a.numerator_} * b.denominator_ + Wide{b.numerator_} * a.denominator_,
                Wide{a.denominator_} * b.denominator_};
    }
    friend Fraction operator-(Fraction a, Fraction b) {
        return {Wide{a.numerator_} * b.denominator_ - Wide{b.numerator_} * a.denominator_,
                Wide{a.denominator_} * b.denominator_};
    }
    friend Fraction operator*(Fraction a, Fraction b) {
        return {Wide{a.numerator_} * b.numerator_, Wide{a.denominator_} * b.denominator_};
    }
    friend bool operator==(Fraction a, Fraction b) = default;
    friend bool operator<(Fraction a, Fraction b) {
        return Wide{a.numerator_} * b.denominator_ < Wide{b.numerator_} * a.denominator_;
    }
    friend bool operator<=(Fraction a, Fraction b) { return !(b < a); }

private:
    void assign(Wide numerator, Wide denominator) {
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        const Wide a = numbers::gcd(numerator, denominator);
        if (a > 1) {
            numerator /= a;
            denominator /= a;
        }
        constexpr Wide most = std::numeric_limits<std::int64_t>::max();
        if (denominator == 0 || numerator > most || -numerator > most || denominator > most) {
            throw CountsTooLargeError();
        }
        numerator_ = static_cast<std::int64_t>(numerator);
        denominator_ = static_cast<std::int64_t>(denominator);
    }

    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

inline Fraction fraction(std::int64_t numerator, std::int64_t denominator) {
    return {numerator, denominator};
}

} // namespace harzel::school
