// SPDX-License-Identifier: GPL-3.0-or-later
// Where a string of a batch line ends, found sixteen bytes at a time: a line
// of heir counts is mostly short strings, and looking for the end of each one
// byte by byte cost more than its reading. The same look makes sure that the
// string is plain: printable ASCII without a backslash, so that it ends at
// the next quote and its text is the one the JSON parser reads. Only the
// strings are looked through: outside them the plain reading takes no byte
// but those of its few tokens.
#pragma once

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace harzel::cli::batch {

// The closing quote of the string whose text starts at `text`, or nullptr
// when a control character, a byte outside ASCII or a backslash comes before
// it. A zero must follow somewhere, and be followed by fifteen bytes: the
// bytes are read sixteen at a time up to the first quote or byte that is not
// plain.
inline const char* plainStringEnd(const char* text) {
#if defined(__SSE2__)
    // Compared as signed bytes, those outside ASCII are below zero, and so
    // below a space as control characters are.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(' ');
    for (;; text += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
        const auto quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)));
        const auto unplain = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmplt_epi8(bytes, space), _mm_cmpeq_epi8(bytes, backslash))));
        if ((quotes | unplain) != 0) {
            const int first = std::countr_zero(quotes | unplain);
            return ((unplain >> first) & 1) != 0 ? nullptr : text + first;
        }
    }
#else
    for (;; ++text) {
        const auto byte = static_cast<unsigned char>(*text);
        if (byte == '"') {
            return text;
        }
        if (byte < 0x20 || byte >= 0x80 || byte == '\\') {
            return nullptr;
        }
    }
#endif
}

} // namespace harzel::cli::batch
