// SPDX-License-Identifier: GPL-3.0-or-later
// ANSEL, the character set GEDCOM 5.5 made its default and PAF, Family Tree
// Maker, Legacy and Ancestral Quest still write: ASCII below 0x80 and, above
// it, the code chart of ANSI/NISO Z39.47 (the "Extended Latin Alphabet Coded
// Character Set for Bibliographic Use", which MARC-8 also takes as its G1
// set) with what GEDCOM's appendix adds to it (0xBE, 0xBF, 0xCD-0xCF, 0xFC).
// glibc's iconv has no ANSEL, and Debian's one converter of it (YAZ's
// MARC-8) is a library for library catalogues brought in for one table, so
// the table is written here from the standard's chart.
#include "GedcomCharset.h"
#include "LatinComposition.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace harzel::genealogy {
namespace {

// 0xA0-0xFF: the code point of each byte; 0 where the chart leaves it
// undefined. 0xE0 onwards are the combining marks.
constexpr std::array<std::uint16_t, 96> anselHigh = {
    // 0xA0: the space of G1 is undefined; 0xA1 Ł, Ø, Đ, Þ, Æ, Œ, soft sign,
    // middle dot, flat, ®, ±, Ơ, Ư, alif, (0xAF undefined)
    0x0000, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, //
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0x0000, //
    // 0xB0 ayn, ł, ø, đ, þ, æ, œ, hard sign, dotless ı, £, ð, (0xBB
    // undefined), ơ, ư, GEDCOM's empty box and black box
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, //
    0x0131, 0x00A3, 0x00F0, 0x0000, 0x01A1, 0x01B0, 0x25A1, 0x25A0, //
    // 0xC0 °, script l, ℗, ©, sharp, ¿, ¡, ß and € (MARC-8's additions),
    // (0xC9-0xCC undefined), GEDCOM's midline e and o (plain letters in
    // Unicode), GEDCOM's ß
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, //
    0x20AC, 0x0000, 0x0000, 0x0000, 0x0000, 0x0065, 0x006F, 0x00DF, //
    // 0xD0-0xDF: undefined
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    // 0xE0 hook above, grave, acute, circumflex, tilde, macron, breve, dot
    // above, diaeresis, caron, ring above, ligature left and right half,
    // high comma off centre, double acute, candrabindu
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, //
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, //
    // 0xF0 cedilla, right hook (ogonek), dot below, double dot below, ring
    // below, double underscore, underscore, left hook (comma below), right
    // cedilla, half circle below, double tilde left and right half, GEDCOM's
    // slash through, (0xFD undefined), high comma centred, (0xFF undefined)
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, //
    0x031C, 0x032E, 0xFE22, 0xFE23, 0x0338, 0x0000, 0x0313, 0x0000, //
};

constexpr unsigned char firstMark = 0xE0;

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The letter with the mark on it, or 0 where Unicode composes none.
std::uint16_t composed(std::uint16_t base, std::uint16_t mark) {
    const Composition key{base, mark, 0};
    const auto found =
        std::lower_bound(latinCompositions.begin(), latinCompositions.end(), key,
                         [](const Composition& a, const Composition& b) {
                             return a.base != b.base ? a.base < b.base : a.mark < b.mark;
                         });
    return found != latinCompositions.end() && found->base == base && found->mark == mark
               ? found->composed
               : 0;
}

} // namespace

std::string anselToUtf8(std::string_view bytes, std::vector<std::size_t>& undefined) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    // The marks read before the letter they go on, in the file's order.
    std::array<std::uint16_t, 8> marks{};
    std::size_t markCount = 0;
    auto put = [&](std::uint16_t letter) {
        // As many marks as Unicode composes into the letter, then the rest
        // as combining marks after it, in the order ANSEL wrote them.
        std::size_t used = 0;
        while (used < markCount) {
            const std::uint16_t with = composed(letter, marks[used]);
            if (with == 0) {
                break;
            }
            letter = with;
            ++used;
        }
        appendUtf8(out, letter);
        for (std::size_t i = used; i < markCount; ++i) {
            appendUtf8(out, marks[i]);
        }
        markCount = 0;
    };
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            if ((byte == '\r' || byte == '\n') && markCount > 0) {
                put(0x00A0); // a mark at the end of a line stands on a space
            }
            put(byte);
            continue;
        }
        const std::uint16_t code = byte >= 0xA0 ? anselHigh[byte - 0xA0] : 0;
        if (code == 0) {
            undefined.push_back(out.size());
            put(0xFFFD);
        } else if (byte >= firstMark) {
            if (markCount == marks.size()) {
                put(0x00A0);
            }
            marks[markCount++] = code;
        } else {
            put(code);
        }
    }
    if (markCount > 0) {
        put(0x00A0);
    }
    return out;
}

} // namespace harzel::genealogy
