// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Conversion.h"

#include "harzel/Errors.h"

namespace harzel {
namespace {

// Reads the text of an entry as a 32-bit integer. After leading spaces, a "$" hands the rest to
// the hexadecimal reader; otherwise an optional sign and decimal digits are read. Both ways report
// failure as an empty optional, and readEntry turns the empty result of entryValue into a
// ConversionError that carries the text.
constexpr std::int64_t largestMagnitude = 2147483647; // -2147483648 is refused too
constexpr std::uint64_t largestPattern = 0xFFFFFFFFu;

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// "$" and hexadecimal digits: a 32-bit pattern, so $FFFFFFFF is -1.
EntryValue readHexadecimal(std::string_view text, std::size_t pos) {
    if (pos == text.size()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigitValue(text[pos]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > largestPattern) { // a ninth significant digit
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

EntryValue longerEntryValue(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    if (pos < text.size() && text[pos] == '$') {
        return readHexadecimal(text, pos + 1);
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size()) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > largestMagnitude) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t readEntry(std::string_view text) {
    const EntryValue value = entryValue(text);
    if (!value) {
        throw ConversionError(text);
    }
    return *value;
}

} // namespace harzel
