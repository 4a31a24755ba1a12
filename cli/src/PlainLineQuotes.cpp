// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainLineQuotes.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace harzel::cli::batch {

bool findPlainQuotes(const char* const line, const std::size_t size, std::uint64_t* const quotes) {
    const std::size_t words = size / 64 + 1;
    quotes[words - 1] = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, their quotes written as sixteen bits in place
    // (SSE2 is found on little-endian machines alone). Compared as signed
    // bytes, those outside ASCII are below zero, and so below a space as
    // control characters are.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(' ');
    auto* const bits = reinterpret_cast<unsigned char*>(quotes);
    for (std::size_t at = 0; at < size; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + at));
        const auto unplain = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmplt_epi8(bytes, space), _mm_cmpeq_epi8(bytes, backslash))));
        // The zeros after the line are not its own.
        if (unplain != 0 && (size - at >= 16 || (unplain & ((1u << (size - at)) - 1)) != 0)) {
            return false;
        }
        const auto found =
            static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)));
        std::memcpy(bits + at / 8, &found, sizeof found);
    }
#else
    for (std::size_t word = 0; word < words; ++word) {
        quotes[word] = 0;
    }
    for (std::size_t at = 0; at < size; ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        if (byte < 0x20 || byte >= 0x80 || byte == '\\') {
            return false;
        }
        if (byte == '"') {
            quotes[at / 64] |= std::uint64_t{1} << (at % 64);
        }
    }
#endif
    return true;
}

} // namespace harzel::cli::batch
