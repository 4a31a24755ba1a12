#include "JsonOutput.h"

#include "EstateOutput.h"
#include "ExplanationOutput.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace harzel::cli {
namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// How a byte is written inside a JSON string: 0 as it is, otherwise the
// letter after the backslash, 'u' meaning \u00XX. Only quotes, backslashes
// and control characters are escaped; every other byte, UTF-8 included, is
// copied.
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

// How many bytes the escape of each byte adds to it.
constexpr std::array<std::uint8_t, 256> escapeGrowth = [] {
    std::array<std::uint8_t, 256> growth{};
    for (std::size_t c = 0; c < growth.size(); ++c) {
        growth[c] = escapeLetters[c] == 0 ? 0 : escapeLetters[c] == 'u' ? 5 : 1;
    }
    return growth;
}();

char* putText(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// Writes the escape of one byte that needs one at `at`; returns the end.
char* putEscape(char* at, unsigned char c) {
    const char letter = escapeLetters[c];
    *at++ = '\\';
    *at++ = letter;
    if (letter == 'u') {
        *at++ = '0';
        *at++ = '0';
        *at++ = hexDigits[c >> 4];
        *at++ = hexDigits[c & 0xF];
    }
    return at;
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

// Writes a text that the program makes itself (labels, the report), escaped
// where needed; needs room for six bytes per byte of the text. A report is
// mostly spaces, letters and digits with a CR LF at each line end, so it is
// looked through eight bytes at a time and copied in runs.
char* putEscaped(char* at, std::string_view text) {
    const char* from = text.data();
    const char* const end = from + text.size();
    if constexpr (std::endian::native == std::endian::little) {
        while (end - from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, from, sizeof word);
            std::memcpy(at, from, sizeof word);
            const std::uint64_t escaped = escapedBytes(word);
            if (escaped == 0) {
                at += 8;
                from += 8;
                continue;
            }
            const auto plain = static_cast<std::size_t>(std::countr_zero(escaped) / 8);
            at += plain;
            from += plain;
            if (from[0] == '\r' && from[1] == '\n') { // the report's line end, in one step
                at = putText(at, "\\r\\n");
                from += 2;
            } else {
                at = putEscape(at, static_cast<unsigned char>(*from));
                ++from;
            }
        }
    }
    for (; from != end; ++from) {
        const auto c = static_cast<unsigned char>(*from);
        if (escapeGrowth[c] == 0) {
            *at++ = static_cast<char>(c);
        } else {
            at = putEscape(at, c);
        }
    }
    return at;
}

char* putNumber(char* at, std::int64_t value) {
    return std::to_chars(at, at + 20, value).ptr;
}

char* putHundredthsString(char* at, std::int64_t value) {
    *at++ = '"';
    at = putHundredths(at, value);
    *at++ = '"';
    return at;
}

// The most that one line of "sharers" or "residuaries" can take besides its
// label: the keys, two numbers of 32 bits and two decimal strings of 64 bits.
constexpr std::size_t lineRoom = 128;
// The most that the object can take besides its lines and its report.
constexpr std::size_t objectRoom = 256;

std::size_t roomFor(std::span<const PersonLine> lines) {
    std::size_t room = 0;
    for (const PersonLine& line : lines) {
        room += lineRoom + 6 * line.label.size();
    }
    return room;
}

char* putLines(char* at, std::span<const PersonLine> lines, std::int32_t denominator,
               const LineAmount* amounts) {
    *at++ = '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PersonLine& line = lines[i];
        at = putText(at, i == 0 ? std::string_view("{\"label\":\"") : ",{\"label\":\"");
        at = putEscaped(at, line.label);
        at = putText(at, "\",\"count\":");
        at = putNumber(at, line.count);
        at = putText(at, ",\"share\":");
        at = putNumber(at, line.share);
        at = putText(at, ",\"percent\":");
        at = putHundredthsString(at, percentHundredths(line.share, denominator));
        if (amounts != nullptr) {
            at = putText(at, ",\"amount\":");
            at = putHundredthsString(at, amounts[i].perPerson);
        }
        *at++ = '}';
    }
    *at++ = ']';
    return at;
}

// Escapes the text that runs from `from` to the end of out: the escaped text
// is written after it, then moved down in its place.
void escapeTail(std::string& out, std::size_t from) {
    const std::size_t size = out.size() - from;
    out.resize(from + 7 * size);
    char* const raw = out.data() + from;
    char* const escaped = raw + size;
    const auto escapedSize =
        static_cast<std::size_t>(putEscaped(escaped, std::string_view(raw, size)) - escaped);
    std::memmove(raw, escaped, escapedSize);
    out.resize(from + escapedSize);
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

// Appends a text that may come from the user, who can type anything on the
// command line: what is not UTF-8 becomes U+FFFD, one for each byte that
// cannot start a sequence and one for each sequence cut short, as the JSON
// library that wrote these messages before did.
void appendUserText(std::string& out, std::string_view text) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int continuations = continuationCount(lead);
        if (continuations == 0) {
            if (escapeGrowth[lead] == 0) {
                out += static_cast<char>(lead);
            } else {
                char escape[6];
                out.append(escape, putEscape(escape, lead));
            }
            ++i;
            continue;
        }
        if (continuations < 0) {
            out += replacement;
            ++i;
            continue;
        }
        std::size_t length = 1;
        while (length <= static_cast<std::size_t>(continuations) && i + length < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + length]);
            const bool fits =
                length == 1 ? firstContinuationFits(lead, next) : next >= 0x80 && next <= 0xBF;
            if (!fits) {
                break;
            }
            ++length;
        }
        if (length == static_cast<std::size_t>(continuations) + 1) {
            out.append(text.substr(i, length));
        } else {
            // The byte that broke the sequence is read again as a new start.
            out += replacement;
        }
        i += length;
    }
}

} // namespace

void appendJson(std::string& out, const CalculationState& state, const CaseResult& result) {
    if (result.outcome == Outcome::distantKindred) {
        out += "{\"outcome\":\"distantKindred\",\"message\":\"";
        const std::size_t from = out.size();
        out += distantKindredText;
        escapeTail(out, from);
        out += "\"}";
        return;
    }
    const Division& division = result.division;
    const EstateSettlement* amounts = result.amounts ? &*result.amounts : nullptr;

    // Everything before the report is written at once into room taken
    // beforehand, then the room that is left is given back.
    const std::size_t start = out.size();
    out.resize(start + objectRoom + roomFor(division.sharers()) + roomFor(division.residuaries()));
    char* at = out.data() + start;
    at = putText(at, "{\"outcome\":\"settled\",\"denominator\":");
    at = putNumber(at, division.denominator);
    at = putText(at, ",\"sharers\":");
    at = putLines(at, division.sharers(), division.denominator,
                  amounts ? amounts->lines.data() : nullptr);
    at = putText(at, ",\"residuaries\":");
    at = putLines(at, division.residuaries(), division.denominator,
                  amounts ? amounts->lines.data() + division.sharers().size() : nullptr);
    if (division.awlApplied) {
        at = putText(at, ",\"awl\":{\"before\":");
        at = putNumber(at, division.denominatorBeforeAwl);
        at = putText(at, ",\"after\":");
        at = putNumber(at, division.denominator);
        *at++ = '}';
    } else {
        at = putText(at, ",\"awl\":null");
    }
    at = putText(at, division.raddApplied ? ",\"radd\":true" : ",\"radd\":false");
    if (amounts) {
        at = putText(at, ",\"remainder\":");
        at = putHundredthsString(at, amounts->remainder);
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    if (amounts && result.deductionsGiven) {
        appendEstateJson(out, *amounts);
    }
    out += ",\"report\":\"";

    // The report goes straight after, and is escaped where it stands.
    const std::size_t reportStart = out.size();
    appendReport(state, out);
    escapeTail(out, reportStart);
    out += '"';
    appendExplanationJson(out, state);
    out += '}';
}

void appendJsonString(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + 2 + 6 * text.size());
    char* at = out.data() + start;
    *at++ = '"';
    at = putEscaped(at, text);
    *at++ = '"';
    out.resize(static_cast<std::size_t>(at - out.data()));
}

void appendJsonError(std::string& out, std::string_view message) {
    out += "{\"outcome\":\"error\",\"message\":\"";
    appendUserText(out, message);
    out += "\"}";
}

} // namespace harzel::cli
