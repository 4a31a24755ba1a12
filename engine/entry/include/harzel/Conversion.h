// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an entry: the text typed into a box, turned into a signed 32-bit
// whole number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace harzel {

// Accepts leading blanks (spaces only), an optional sign and decimal digits, or
// "$" and at most eight significant hexadecimal digits taken as a 32-bit
// pattern; nothing may follow. Throws ConversionError naming the whole text.
std::int32_t readEntry(std::string_view text);

// The reading of a text that is not a single digit, without throwing.
std::optional<std::int32_t> longerEntryValue(std::string_view text);

// The same reading without throwing: nothing for a text readEntry refuses.
// Nearly every entry is a single digit, and a case reads all 22, so that one
// is read here, where the caller's loop keeps it inline.
inline std::optional<std::int32_t> entryValue(std::string_view text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        return text[0] - '0';
    }
    return longerEntryValue(text);
}

} // namespace harzel
