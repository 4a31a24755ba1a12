// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number arithmetic for shares and counts. Every figure of a division is
// a signed 32-bit integer; a figure that would leave that range cannot be
// shown as a share, so the calculation stops with CountsTooLargeError instead
// of going on with a wrapped, wrong value. Products are formed in 64 bits, so
// a product followed by a division is exact whenever its quotient fits.
#pragma once

#include "harzel/Errors.h"

#include <cstdint>
#include <limits>

namespace harzel::checked {

inline std::int32_t narrow(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw CountsTooLargeError();
    }
    return static_cast<std::int32_t>(value);
}

inline std::int32_t add(std::int32_t a, std::int32_t b) {
    return narrow(std::int64_t{a} + b);
}

inline std::int32_t subtract(std::int32_t a, std::int32_t b) {
    return narrow(std::int64_t{a} - b);
}

inline std::int32_t multiply(std::int32_t a, std::int32_t b) {
    return narrow(std::int64_t{a} * b);
}

// (a × b) / divisor, the product formed first.
inline std::int32_t multiplyDivide(std::int32_t a, std::int32_t b, std::int32_t divisor) {
    return narrow(std::int64_t{a} * b / divisor);
}

} // namespace harzel::checked
