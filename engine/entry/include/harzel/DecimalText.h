// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers written in decimal digits, as the report, the explanation and
// the JSON results write counts, shares, denominators and amounts. The digits
// are written from the last, two at a time, into a buffer that is appended
// at once; most counts, shares and denominators are one or two digits, which
// are appended without one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace harzel {

namespace decimal {

// "00", "01", ... "99".
inline constexpr char digitPairs[] = "00010203040506070809"
                                     "10111213141516171819"
                                     "20212223242526272829"
                                     "30313233343536373839"
                                     "40414243444546474849"
                                     "50515253545556575859"
                                     "60616263646566676869"
                                     "70717273747576777879"
                                     "80818283848586878889"
                                     "90919293949596979899";

// The most digits of a 64-bit number, with room for a sign.
inline constexpr std::size_t mostChars = 21;

// Writes the digits of value so that they end just before `end`; returns
// where they begin.
inline char* writeDigitsBefore(char* end, std::uint64_t value) {
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, digitPairs + value % 100 * 2, 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, digitPairs + value * 2, 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

} // namespace decimal

inline void appendDecimal(std::string& out, std::int64_t value) {
    if (value >= 0 && value < 10) {
        out += static_cast<char>('0' + value);
        return;
    }
    char text[decimal::mostChars];
    char* const end = text + sizeof text;
    // The magnitude as unsigned, so that the smallest int64 has one too.
    const auto bits = static_cast<std::uint64_t>(value);
    char* begin = decimal::writeDigitsBefore(end, value < 0 ? 0 - bits : bits);
    if (value < 0) {
        *--begin = '-';
    }
    out.append(begin, static_cast<std::size_t>(end - begin));
}

} // namespace harzel
