// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/TextCursor.h"

#include "harzel/DecimalText.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>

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

// The four digits of every number below 10^4, leading zeros and all: "0000"
// to "9999", 40,000 bytes.
constexpr std::array<char, 40000> digitQuads = [] {
    std::array<char, 40000> quads{};
    for (std::size_t value = 0; value < 10000; ++value) {
        quads[value * 4] = static_cast<char>('0' + value / 1000);
        quads[value * 4 + 1] = static_cast<char>('0' + value / 100 % 10);
        quads[value * 4 + 2] = static_cast<char>('0' + value / 10 % 10);
        quads[value * 4 + 3] = static_cast<char>('0' + value % 10);
    }
    return quads;
}();

// The eight digits of value below 10^8, leading zeros and all, as the eight
// bytes of a word in the order they are written (the first in the lowest
// byte, as a little-endian processor stores it): its two halves of four
// digits, each read from the table.
std::uint64_t eightDigits(std::uint32_t value) {
    std::uint32_t high = 0;
    std::uint32_t low = 0;
    std::memcpy(&high, digitQuads.data() + value / 10000 * 4, sizeof high);
    std::memcpy(&low, digitQuads.data() + value % 10000 * 4, sizeof low);
    return high | static_cast<std::uint64_t>(low) << 32;
}

// The digits of value from 1 to 10^8 - 1, forward from at; returns where
// they end. One or two digits are a pair of the table (the second alone for
// one, two bytes copied all the same); more are the eight of the word with
// the leading zeros, its low bytes, shifted out. Eight bytes are stored at a
// time, into the room: up to seven past the last digit.
inline char* putFewDigits(char* at, std::uint64_t value) {
    if (value < 100) {
        const std::size_t oneDigit = value < 10 ? 1 : 0;
        std::memcpy(at, decimal::digitPairs + value * 2 + oneDigit, 2);
        return at + 2 - oneDigit;
    }
    const int count = digitCount(value);
    const std::uint64_t digits =
        eightDigits(static_cast<std::uint32_t>(value)) >> (8 * (8 - count));
    std::memcpy(at, &digits, sizeof digits);
    return at + count;
}

// The eight digits of value below 10^8, leading zeros and all, at `at`.
inline char* putEightDigits(char* at, std::uint64_t value) {
    const std::uint64_t digits = eightDigits(static_cast<std::uint32_t>(value));
    std::memcpy(at, &digits, sizeof digits);
    return at + 8;
}

// The digits of value, forward from at; returns where they end: up to eight
// first, then eight at a time, with no call.
char* putDigits(char* at, std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t eightDigitLimit = 100000000;
        if (value < eightDigitLimit) {
            if (value < 10) {
                *at = static_cast<char>('0' + value);
                return at + 1;
            }
            return putFewDigits(at, value);
        }
        const std::uint64_t high = value / eightDigitLimit;
        if (high < eightDigitLimit) {
            at = putFewDigits(at, high);
        } else {
            // Past 10^16: at most four digits before the two eights.
            at = putFewDigits(at, high / eightDigitLimit);
            at = putEightDigits(at, high % eightDigitLimit);
        }
        return putEightDigits(at, value % eightDigitLimit);
    } else {
        char* const end = at + digitCount(value);
        decimal::writeDigitsBefore(end, value);
        return end;
    }
}

// The magnitude as unsigned, so that the smallest int64 has one too.
std::uint64_t magnitudeOf(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

} // namespace

#if defined(HARZEL_CHECK_TEXT_ROOM)
void abortTextRoomOverrun(std::size_t wanted, std::size_t left) {
    std::fprintf(stderr,
                 "harzel: a write of %zu %s passes the room made for it, which has %zu left\n",
                 wanted, wanted == 1 ? "byte" : "bytes", left);
    std::abort();
}
#endif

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
    const std::uint64_t whole = magnitude / 100;
    at = putDigits(at, whole);
    *at = '.';
    std::memcpy(at + 1, decimal::digitPairs + (magnitude - whole * 100) * 2, 2);
    return at + 3;
}

} // namespace harzel
