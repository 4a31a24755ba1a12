// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Hundredths.h"

#include "harzel/CheckedArithmetic.h"
#include "harzel/DecimalText.h"

#include <cstring>
#include <string_view>

namespace harzel {

void appendHundredths(std::string& out, std::int64_t value) {
    // The magnitude as unsigned, so that the smallest int64 has one too.
    const auto bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    // The decimals, the point, the whole part and the sign, from the last.
    char text[decimal::mostChars + 1];
    char* const end = text + sizeof text;
    char* begin = end - 2;
    std::memcpy(begin, decimal::digitPairs + magnitude % 100 * 2, 2);
    *--begin = '.';
    begin = decimal::writeDigitsBefore(begin, magnitude / 100);
    if (value < 0) {
        *--begin = '-';
    }
    out.append(begin, static_cast<std::size_t>(end - begin));
}

std::string turkishHundredths(std::int64_t value) {
    std::string plain;
    appendHundredths(plain, value);
    const std::size_t sign = value < 0 ? 1 : 0;
    const std::size_t point = plain.size() - 3;
    std::string out = plain.substr(0, sign);
    for (std::size_t i = sign; i < point; ++i) {
        // A point before every group of three that still has digits before it.
        if (i > sign && (point - i) % 3 == 0) {
            out += '.';
        }
        out += plain[i];
    }
    out += ',';
    out.append(plain, point + 1);
    return out;
}

std::int64_t widePercentHundredths(std::int64_t share, std::int64_t denominator) {
    if (denominator == 0) {
        return 0; // a settled division always has a positive denominator
    }
    // share × 10000 in 128 bits holds any 64-bit share; adding half the
    // divisor before dividing rounds half away from zero. The quotient is a
    // share of at most the whole estate, so it fits 64 bits.
    using numbers::Wide;
    const Wide numerator = Wide{share} * 10000;
    const Wide divisor = denominator;
    const Wide absNumerator = numerator < 0 ? -numerator : numerator;
    const Wide absDivisor = divisor < 0 ? -divisor : divisor;
    const Wide magnitude = (2 * absNumerator + absDivisor) / (2 * absDivisor);
    return static_cast<std::int64_t>((numerator < 0) != (divisor < 0) ? -magnitude : magnitude);
}

} // namespace harzel
