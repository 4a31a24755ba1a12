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

// An entry's value, or nothing for a text readEntry refuses, held in one
// 64-bit figure: a 32-bit value as it stands, nothing as a figure no 32-bit
// value takes. A case reads 22 of them in a row, and a value and a separate
// flag would be stored apart and read back together through memory on every
// entry; one figure travels in a register.
class EntryValue {
public:
    constexpr EntryValue() = default;
    constexpr EntryValue(std::int32_t value) : figure_(value) {}
    constexpr EntryValue(std::nullopt_t) {}

    constexpr bool has_value() const { return figure_ != nothing; }
    constexpr explicit operator bool() const { return has_value(); }
    // The value; only for an entry that has one.
    constexpr std::int32_t operator*() const { return static_cast<std::int32_t>(figure_); }

    operator std::optional<std::int32_t>() const {
        return has_value() ? std::optional<std::int32_t>(**this) : std::nullopt;
    }

    friend constexpr bool operator==(EntryValue entry, std::int32_t value) {
        return entry.figure_ == value;
    }

private:
    static constexpr std::int64_t nothing = std::int64_t{1} << 32;
    std::int64_t figure_ = nothing;
};

// The reading of a text that is not a single digit, without throwing.
EntryValue longerEntryValue(std::string_view text);

// The same reading without throwing: nothing for a text readEntry refuses.
// Nearly every entry is a single digit, and a case reads all 22, so that one
// is read here, where the caller's loop keeps it inline.
inline EntryValue entryValue(std::string_view text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        return text[0] - '0';
    }
    return longerEntryValue(text);
}

} // namespace harzel
