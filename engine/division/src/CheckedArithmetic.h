// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number arithmetic for shares and counts. Every figure of a division is
// a signed 32-bit integer; a figure that would leave that range cannot be
// shown as a share, so the calculation stops with CountsTooLargeError instead
// of going on with a wrapped, wrong value. Products are formed in 64 bits, so
// a product followed by a division is exact whenever its quotient fits.
#pragma once

#include "harzel/CheckedArithmetic.h"
#include "harzel/Errors.h"

#include <cstdint>
#include <optional>

namespace harzel::checked {

// A figure of the division, or the refusal of counts too large to share.
inline std::int32_t orRefuse(std::optional<std::int32_t> figure) {
    if (!figure) {
        throw CountsTooLargeError();
    }
    return *figure;
}

inline std::int32_t narrow(std::int64_t value) {
    return orRefuse(numbers::narrowed<std::int32_t>(value));
}

inline std::int32_t add(std::int32_t a, std::int32_t b) {
    return orRefuse(numbers::sum(a, b));
}

inline std::int32_t subtract(std::int32_t a, std::int32_t b) {
    return orRefuse(numbers::difference(a, b));
}

inline std::int32_t multiply(std::int32_t a, std::int32_t b) {
    return orRefuse(numbers::product(a, b));
}

// (a × b) / divisor, the product formed first.
inline std::int32_t multiplyDivide(std::int32_t a, std::int32_t b, std::int32_t divisor) {
    return narrow(std::int64_t{a} * b / divisor);
}

} // namespace harzel::checked
