// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonText.h"

#include "harzel/Hundredths.h"
#include "harzel/TextCursor.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace harzel::cli {
namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// How a byte is written inside a JSON string: 0 as it is, otherwise the
// letter after the backslash, 'u' meaning \u00XX. Only quotes, backslashes
// and control characters are escaped.
constexpr std::array<char, 256> escapeLetters = [] {
    std::array<char, 256> letters{};
    for (int c = 0; c < 0x20; ++c) {
        letters[static_cast<std::size_t>(c)] = 'u';
    }
    letters['\b'] = 'b';
    letters['\t'] = 't';
    letters['\n'] = 'n';
    letters['\f'] = 'f';
    letters['\r'] = 'r';
    letters['"'] = '"';
    letters['\\'] = '\\';
    return letters;
}();

bool needsEscape(unsigned char c) {
    return escapeLetters[c] != 0;
}

// Writes the escape of c at `at`, two bytes or six; returns where it ends.
char* putEscape(char* at, unsigned char c) {
    const char letter = escapeLetters[c];
    at[0] = '\\';
    at[1] = letter;
    if (letter != 'u') {
        return at + 2;
    }
    const char digits[] = {'0', '0', hexDigits[c >> 4], hexDigits[c & 0xF]};
    std::memcpy(at + 2, digits, sizeof digits);
    return at + 6;
}

void appendEscape(std::string& out, unsigned char c) {
    char escape[6];
    out.append(escape, static_cast<std::size_t>(putEscape(escape, c) - escape));
}

// For each byte of `word` that is zero, its high bit; no other bits.
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7F;
    constexpr std::uint64_t high = 0x8080808080808080;
    return ~(((word & low7) + low7) | word) & high;
}

// For each byte of `word` that needs an escape, its high bit.
constexpr std::uint64_t escapedBytes(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    return zeroBytes(word & (0xE0 * ones)) | zeroBytes(word ^ ('"' * ones)) |
           zeroBytes(word ^ ('\\' * ones));
}

// A UTF-8 sequence that starts with `lead` has this many bytes after it;
// -1 for a byte that cannot start one.
int continuationCount(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return -1;
}

// Whether `next` may follow `lead` as its first continuation byte: the
// narrower ranges shut out overlong forms, surrogates and code points above
// U+10FFFF.
bool firstContinuationFits(unsigned char lead, unsigned char next) {
    switch (lead) {
    case 0xE0:
        return next >= 0xA0 && next <= 0xBF;
    case 0xED:
        return next >= 0x80 && next <= 0x9F;
    case 0xF0:
        return next >= 0x90 && next <= 0xBF;
    case 0xF4:
        return next >= 0x80 && next <= 0x8F;
    default:
        return next >= 0x80 && next <= 0xBF;
    }
}

} // namespace

namespace {

// Where the first byte at or after `from` lies that needs an escape or, with
// asciiOnly, that is not ASCII. A report is mostly spaces, letters and digits
// with a CR LF at each line end, and a sentence or a message mostly letters,
// so they are looked through sixteen bytes at a time where the processor has
// SSE2 (every x86-64), then eight, then one.
#if defined(__SSE2__)
// For each of the sixteen bytes at `at` that needs an escape (or, with
// asciiOnly, is not ASCII), its bit.
template <bool asciiOnly> int stopMask(const char* at) {
    int found = escapeMask(at);
    if constexpr (asciiOnly) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        found |= _mm_movemask_epi8(bytes); // the high bit of each byte
    }
    return found;
}
#endif

// For each byte of `word` that needs an escape (or, with asciiOnly, is not
// ASCII), its high bit.
template <bool asciiOnly> std::uint64_t wordStops(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    std::uint64_t found = escapedBytes(word);
    if constexpr (asciiOnly) {
        found |= word & 0x8080808080808080;
    }
    return found;
}

// A text of sixteen bytes or more is read sixteen at a time, its last bytes
// as the sixteen that end it, of which those already read are passed over;
// a shorter one eight at a time the same way, and one of fewer than eight
// byte by byte.
template <bool asciiOnly> std::size_t firstStop(std::string_view text, std::size_t from) {
    std::size_t at = from;
    const std::size_t size = text.size();
#if defined(__SSE2__)
    if (size - at >= 16) {
        for (; size - at >= 16; at += 16) {
            if (const int found = stopMask<asciiOnly>(text.data() + at); found != 0) {
                return at +
                       static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
            }
        }
        if (at == size) {
            return size;
        }
        const std::size_t last = size - 16;
        const auto found =
            static_cast<unsigned>(stopMask<asciiOnly>(text.data() + last)) >> (at - last);
        return found != 0 ? at + static_cast<std::size_t>(std::countr_zero(found)) : size;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        if (size - at >= 8) {
            for (; size - at >= 8; at += 8) {
                if (const std::uint64_t found = wordStops<asciiOnly>(text.data() + at);
                    found != 0) {
                    return at + static_cast<std::size_t>(std::countr_zero(found) / 8);
                }
            }
            if (at == size) {
                return size;
            }
            const std::size_t last = size - 8;
            const std::uint64_t found =
                wordStops<asciiOnly>(text.data() + last) >> (8 * (at - last));
            return found != 0 ? at + static_cast<std::size_t>(std::countr_zero(found) / 8) : size;
        }
    }
    for (; at < size; ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (needsEscape(c) || (asciiOnly && c >= 0x80)) {
            break;
        }
    }
    return at;
}

} // namespace

std::size_t plainUntil(std::string_view text, std::size_t from) {
    return firstStop<false>(text, from);
}

std::size_t plainBefore(const char* text) {
#if defined(__SSE2__)
    for (const char* at = text;; at += 16) {
        if (const int found = stopMask<false>(at); found != 0) {
            return static_cast<std::size_t>(at - text) +
                   static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
        }
    }
#else
    const char* at = text;
    while (!needsEscape(static_cast<unsigned char>(*at))) {
        ++at;
    }
    return static_cast<std::size_t>(at - text);
#endif
}

TextCursor writeEscaped(TextCursor out, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t plainEnd = plainUntil(text, at);
        out.put(text.substr(at, plainEnd - at));
        if (plainEnd == text.size()) {
            break;
        }
        char* const end =
            putEscape(out.room(escapedRoom(1)), static_cast<unsigned char>(text[plainEnd]));
        out.advance(static_cast<std::size_t>(end - out.at()));
        at = plainEnd + 1;
    }
    return out;
}

void appendEscaped(std::string& out, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t plainEnd = plainUntil(text, at);
        out.append(text.substr(at, plainEnd - at));
        if (plainEnd == text.size()) {
            break;
        }
        appendEscape(out, static_cast<unsigned char>(text[plainEnd]));
        at = plainEnd + 1;
    }
}

namespace {

// Where the first byte of the sixteen at `at` lies that needs an escape or is
// not ASCII but for a letter of two bytes (a Turkish letter: a lead byte
// C2..DF before a continuation byte 80..BF, which goes over as it is); 16
// when none does. A letter whose second byte lies past the sixteen stops.
std::size_t firstStopOfSixteen(const char* at) {
#if defined(__SSE2__)
    // Compared as signed, the bytes from 0x80 up are below 0x20 too.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i stopping = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                                          _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))));
    auto stops = static_cast<unsigned>(_mm_movemask_epi8(stopping));
#else
    unsigned stops = 0;
    for (unsigned i = 0; i < 16; ++i) {
        const auto c = static_cast<unsigned char>(at[i]);
        if (needsEscape(c) || c >= 0x80) {
            stops |= 1U << i;
        }
    }
#endif
    while (stops != 0) {
        const auto i = static_cast<unsigned>(std::countr_zero(stops));
        if (i == 15) {
            return i;
        }
        const auto lead = static_cast<unsigned char>(at[i]);
        const auto next = static_cast<unsigned char>(at[i + 1]);
        if (static_cast<unsigned char>(lead - 0xC2) > 0xDF - 0xC2 || (next & 0xC0) != 0x80) {
            return i;
        }
        stops &= ~(3U << i);
    }
    return 16;
}

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Writes at `at` the character that starts at `from`, a byte that needs an
// escape or is not ASCII, and returns how many bytes of the text it took: a
// UTF-8 sequence is copied whole, the escape written for an ASCII byte, and
// U+FFFD for a byte that cannot start a sequence or for a sequence cut short,
// whose breaking byte is then read again as a new start.
std::size_t putStop(char*& at, const char* from, const char* end) {
    const auto lead = static_cast<unsigned char>(*from);
    const int continuations = continuationCount(lead);
    if (continuations == 0) {
        at = putEscape(at, lead);
        return 1;
    }
    std::size_t length = 1;
    if (continuations > 0) {
        while (length <= static_cast<std::size_t>(continuations) && from + length < end) {
            const auto next = static_cast<unsigned char>(from[length]);
            const bool fits =
                length == 1 ? firstContinuationFits(lead, next) : next >= 0x80 && next <= 0xBF;
            if (!fits) {
                break;
            }
            ++length;
        }
        if (length == static_cast<std::size_t>(continuations) + 1) {
            std::memcpy(at, from, length);
            at += length;
            return length;
        }
    }
    std::memcpy(at, replacement.data(), replacement.size());
    at += replacement.size();
    return length;
}

// Writes the text from `from` at `at` until `from` reaches `until` or the
// text's end, sixteen bytes at a time: each sixteen are copied whole and kept
// up to the first that stops the plain run. `from` may be read sixteen bytes
// past any place before `until`, and `at` written sixteen past where the
// text's bytes end.
void putUserText(char*& at, const char*& from, const char* until, const char* end) {
    // Local copies, which stay in registers: a byte stored through a char
    // pointer might otherwise be one of the two pointers themselves.
    char* to = at;
    const char* next = from;
    while (next < until) {
        const std::size_t plain = firstStopOfSixteen(next);
        std::memcpy(to, next, 16);
        const auto left = static_cast<std::size_t>(end - next);
        if (plain >= left) {
            to += left;
            next = end;
            break;
        }
        to += plain;
        next += plain;
        if (plain < 16) {
            next += putStop(to, next, end);
        }
    }
    at = to;
    from = next;
}

} // namespace

TextCursor writeUserText(TextCursor out, std::string_view text) {
    char* at = out.room(userTextRoom(text.size()));
    const char* from = text.data();
    const char* const end = from + text.size();
    // Sixteen at a time where sixteen can be read, then the last bytes from a
    // copy with room after them.
    if (text.size() >= 16) {
        putUserText(at, from, end - 15, end);
    }
    if (from < end) {
        char last[32] = {};
        // Fewer than sixteen, as the mask tells the compiler.
        const auto left = static_cast<std::size_t>(end - from) & 15;
        copyText(last, from, left);
        const char* lastFrom = last;
        putUserText(at, lastFrom, last + left, last + left);
    }
    out.advance(static_cast<std::size_t>(at - out.at()));
    return out;
}

void appendUserText(std::string& out, std::string_view text) {
    writeWithRoom(out, userTextRoom(text.size()),
                  [&](TextCursor cursor) { return writeUserText(cursor, text); });
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    appendEscaped(out, text);
    out += '"';
}

void appendJsonStringOrNull(std::string& out, std::string_view text) {
    if (text.empty()) {
        out += "null";
    } else {
        appendJsonString(out, text);
    }
}

void appendJsonCode(std::string& out, std::string_view code) {
    out += '"';
    out += code;
    out += '"';
}

void appendJsonCodeOrNull(std::string& out, std::string_view code) {
    if (code.empty()) {
        out += "null";
    } else {
        appendJsonCode(out, code);
    }
}

void appendJsonAmount(std::string& out, std::int64_t kurus) {
    out += '"';
    appendHundredths(out, kurus);
    out += '"';
}

} // namespace harzel::cli
