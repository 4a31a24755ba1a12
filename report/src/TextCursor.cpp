// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/TextCursor.h"

#include "harzel/DecimalText.h"

#include <array>
#include <bit>

namespace harzel {
namespace {

// 1, 10, 100, ... 10^19.
constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();

// How many decimal digits value has (1 for 0): the bit length gives the
// count or one less, and one comparison settles which.
int digitCount(std::uint64_t value) {
    const int bits = 64 - std::countl_zero(value | 1);
    const int guess = bits * 1233 >> 12; // 1233 / 4096 is just over log10(2)
    return guess + (value >= powersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The digits of value, forward from at; returns where they end.
char* putDigits(char* at, std::uint64_t value) {
    if (value < 10) {
        *at = static_cast<char>('0' + value);
        return at + 1;
    }
    if (value < 100) {
        std::memcpy(at, decimal::digitPairs + value * 2, 2);
        return at + 2;
    }
    char* const end = at + digitCount(value);
    decimal::writeDigitsBefore(end, value);
    return end;
}

// The magnitude as unsigned, so that the smallest int64 has one too.
std::uint64_t magnitudeOf(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

} // namespace

char* writeLargeDecimal(char* at, std::int64_t value) {
    if (value < 0) {
        *at++ = '-';
    }
    return putDigits(at, magnitudeOf(value));
}

char* writeHundredths(char* at, std::int64_t value) {
    if (value < 0) {
        *at++ = '-';
    }
    const std::uint64_t magnitude = magnitudeOf(value);
    at = putDigits(at, magnitude / 100);
    *at++ = '.';
    std::memcpy(at, decimal::digitPairs + magnitude % 100 * 2, 2);
    return at + 2;
}

} // namespace harzel
