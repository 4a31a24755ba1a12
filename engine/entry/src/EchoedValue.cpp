// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/EchoedValue.h"

#include <cstdint>

namespace harzel {
namespace {

constexpr std::string_view ellipsis = "…";

// The length of the well-formed UTF-8 sequence at the start of text, with its
// code point, or 0 for a byte that does not start one (a stray continuation
// byte, an overlong form, a surrogate, a code point past U+10FFFF, a sequence
// cut short).
std::size_t sequenceLength(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) {
        return 0;
    }
    return length;
}

// The marks, embeddings, overrides and isolates that turn the direction of the
// text after them: shown raw, one would mirror the rest of the message.
bool isBidiControl(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || isBidiControl(codePoint);
}

void appendEscaped(std::string& out, std::string_view bytes) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        out += "\\x";
        out += hexDigits[byte >> 4];
        out += hexDigits[byte & 0x0Fu];
    }
}

// Whether the value is shown as it is: printable ASCII short enough to need
// no cut, as nearly every refused count or amount is.
bool shownAsWritten(std::string_view value) {
    if (value.size() > echoedCharacters) {
        return false;
    }
    for (const char c : value) {
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

} // namespace

void appendEchoedValue(std::string& out, std::string_view value) {
    if (shownAsWritten(value)) {
        out += value;
    } else {
        out += echoedValue(value);
    }
}

std::string echoedValue(std::string_view value) {
    if (shownAsWritten(value)) {
        return std::string(value);
    }
    std::string shown;
    std::size_t characters = 0;
    std::size_t fitsBesideEllipsis = 0; // bytes of shown that leave room for "…"
    while (!value.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = sequenceLength(value, codePoint);
        const bool escaped = length == 0 || isControl(codePoint);
        const std::string_view piece = value.substr(0, length == 0 ? 1 : length);
        characters += escaped ? 4 * piece.size() : 1;
        if (characters > echoedCharacters) {
            shown.resize(fitsBesideEllipsis);
            shown += ellipsis;
            return shown;
        }
        if (escaped) {
            appendEscaped(shown, piece);
        } else {
            shown += piece;
        }
        if (characters < echoedCharacters) {
            fitsBesideEllipsis = shown.size();
        }
        value.remove_prefix(piece.size());
    }
    return shown;
}

} // namespace harzel
