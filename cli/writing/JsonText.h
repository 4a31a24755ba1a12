// SPDX-License-Identifier: GPL-3.0-or-later
// Text inside a JSON string: quotes, backslashes and control characters
// escaped, every other byte (UTF-8 included) copied as it is.
#pragma once

#include "harzel/DecimalText.h"
#include "harzel/TextCursor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace harzel::cli {

// Appends a text that the program makes itself (a label, the report),
// escaped where needed.
void appendEscaped(std::string& out, std::string_view text);

// The same into room made beforehand: at most escapedRoom(text.size()) bytes.
TextCursor writeEscaped(TextCursor out, std::string_view text);

// An escape takes at most six bytes for one.
constexpr std::size_t escapedRoom(std::size_t size) {
    return 6 * size;
}

// The program's own text as a JSON string, in quotes.
void appendJsonString(std::string& out, std::string_view text);

// The same, or null for an empty text.
void appendJsonStringOrNull(std::string& out, std::string_view text);

// A code or a name of the program's own ("sharer", "descendantHalf", "sons",
// "1/6"), which holds no byte that JSON escapes (JsonTextTest checks every
// one): written between quotes as it is, or null when empty.
void appendJsonCode(std::string& out, std::string_view code);
void appendJsonCodeOrNull(std::string& out, std::string_view code);

inline void appendJsonNumber(std::string& out, std::int64_t value) {
    appendDecimal(out, value);
}

// An amount in kuruş as a decimal string with two decimals: "1250.50".
void appendJsonAmount(std::string& out, std::int64_t kurus);

// Escapes, where it stands, what `write` appends to out: a writer of the
// program's own text writes straight into out, and out is only rewritten in
// the rare case that the text holds a byte to escape.
template <typename Write> void appendEscapedBy(std::string& out, Write&& write);

// Appends a text that may come from the user, who can type anything on the
// command line: what is not UTF-8 becomes U+FFFD, one for each byte that
// cannot start a sequence and one for each sequence cut short, as the JSON
// library that wrote these messages before did.
void appendUserText(std::string& out, std::string_view text);

// The same into room made beforehand: at most userTextRoom(text.size())
// bytes.
TextCursor writeUserText(TextCursor out, std::string_view text);

// An escape takes at most six bytes for one, U+FFFD three for one or more;
// and sixteen more for the last sixteen bytes copied whole.
constexpr std::size_t userTextRoom(std::size_t size) {
    return 6 * size + 16;
}

// Where the first byte at or after `from` that needs an escape is; the size
// of the text when none does.
std::size_t plainUntil(std::string_view text, std::size_t from);

// How many bytes of `text` come before the first that needs an escape, in a
// text that surely holds one, such as a JSON string in the parser's buffer up
// to its closing quote, and that may be read fifteen bytes past it (the
// parser's padding).
std::size_t plainBefore(const char* text);

#if defined(__SSE2__)
// For each of the sixteen bytes at `at` that needs an escape, its bit.
inline int escapeMask(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes);
    const __m128i escaped =
        _mm_or_si128(control, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
    return _mm_movemask_epi8(escaped);
}
#endif

// Whether none of the `size` bytes at `text` needs an escape, where the
// bytes may be read fifteen past them (a label copied into room made for the
// JSON that follows it).
inline bool isPlainPadded(const char* text, std::size_t size) {
#if defined(__SSE2__)
    for (std::size_t at = 0; at < size; at += 16) {
        const auto found = static_cast<unsigned>(escapeMask(text + at));
        const std::size_t left = size - at;
        if ((left < 16 ? found & ((1U << left) - 1) : found) != 0) {
            return false;
        }
    }
    return true;
#else
    return plainUntil(std::string_view(text, size), 0) == size;
#endif
}

template <typename Write> void appendEscapedBy(std::string& out, Write&& write) {
    const std::size_t from = out.size();
    write(out);
    if (plainUntil(out, from) != out.size()) {
        const std::string written = out.substr(from);
        out.resize(from);
        appendEscaped(out, written);
    }
}

} // namespace harzel::cli
