// SPDX-License-Identifier: GPL-3.0-or-later
// Figures written with two decimals: amounts in kuruş and percentages in
// hundredths of a percent.
#pragma once

#include <cstdint>
#include <string>

namespace harzel {

// Appends value / 100 with exactly two decimals and a point, a minus sign when
// negative, no thousands separators: 125000050 gives "1250000.50".
void appendHundredths(std::string& out, std::int64_t value);

// value / 100 as a Turkish reader writes it: points between the thousands and
// a decimal comma, 125000050 gives "1.250.000,50".
std::string turkishHundredths(std::int64_t value);

// percentHundredths for any share and denominator, in 128 bits.
std::int64_t widePercentHundredths(std::int64_t share, std::int64_t denominator);

// One person's share of the estate in hundredths of a percent, rounded half
// away from zero: 1/3 gives 3333 (33.33 %), 1/8 gives 1250. Written here so
// that a writer of every line's percentage divides in place: most shares are
// small enough that share × 10000 and the sums below fit 64 bits, where the
// division is far cheaper than in 128.
inline std::int64_t percentHundredths(std::int64_t share, std::int64_t denominator) {
    constexpr std::int64_t narrowLimit = std::int64_t{1} << 40;
    if (share >= 0 && share < narrowLimit && denominator > 0 && denominator < narrowLimit) {
        // Adding half the divisor before dividing rounds half away from zero.
        return (2 * share * 10000 + denominator) / (2 * denominator);
    }
    return widePercentHundredths(share, denominator);
}

} // namespace harzel
