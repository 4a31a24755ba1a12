// SPDX-License-Identifier: GPL-3.0-or-later
// A whole number written in decimal digits onto the end of a text, as the
// report, the explanation and the JSON results write counts, shares and
// denominators. Most of those are one or two digits, which are written
// without a conversion routine.
#pragma once

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace harzel {

inline void appendDecimal(std::string& out, std::int64_t value) {
    if (value >= 0 && value < 10) {
        out += static_cast<char>('0' + value);
        return;
    }
    if (value >= 10 && value < 100) {
        const char digits[] = {static_cast<char>('0' + value / 10),
                               static_cast<char>('0' + value % 10)};
        out.append(digits, sizeof digits);
        return;
    }
    char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

} // namespace harzel
