// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownText.h"

#include <cstdint>

namespace harzel::cli {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// C0 and C1 controls, DEL, and the marks that embed, override or isolate a
// direction (a name written right to left could otherwise turn the figures
// after it around).
bool hidden(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
           code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

void appendEscape(std::string& out, std::uint32_t code) {
    constexpr char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += digits[(code >> shift) & 0xF];
    }
}

// The length of the UTF-8 sequence at `at` and its code point; 0 when the
// bytes are no sequence (a stray continuation, one cut short, an overlong
// form, a surrogate or a code point past U+10FFFF).
std::size_t sequence(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

void appendShownText(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length = sequence(text, at, code);
        if (length == 0) {
            out += replacement;
            ++at;
        } else if (hidden(code)) {
            appendEscape(out, code);
            at += length;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
}

std::string shownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendShownText(out, text);
    return out;
}

} // namespace harzel::cli
