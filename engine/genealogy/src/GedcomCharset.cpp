// SPDX-License-Identifier: GPL-3.0-or-later
// Every set but ANSEL is converted by glibc's iconv, which is part of the C
// library every program here links: nothing more to link for the engine.
#include "GedcomCharset.h"

#include "GedcomText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <optional>

namespace harzel::genealogy {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD"; // U+FFFD

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The length of the well-formed UTF-8 sequence at `at` (no overlong form,
// no surrogate, nothing above U+10FFFF), 0 when there is none.
std::size_t sequenceAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

bool isUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Eight ASCII bytes at a time: most of any file.
        while (text.size() - at >= 8 &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                           text.begin() + static_cast<std::ptrdiff_t>(at + 8),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            at += 8;
        }
        if (at == text.size()) {
            break;
        }
        const std::size_t length = sequenceAt(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// What the header says of the file, read before its character set is
// known: its lines are ASCII in every set but UTF-16.
struct Header {
    std::string charset; // upper-cased; empty: no CHAR line
    std::size_t charsetLine = 0;
    bool turkish = false; // 1 LANG Turkish
};

Header headerOf(std::string_view text) {
    Header header;
    std::size_t number = 0;
    bool inHeader = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        ++number;
        if (line.empty()) {
            continue;
        }
        if (line.front() == '0') {
            if (inHeader) {
                break; // the header ends with the next record
            }
            inHeader = true;
            continue;
        }
        if (!startsWith(line, "1 ")) {
            continue;
        }
        const std::string_view rest = trimmed(line.substr(2));
        const std::size_t gap = rest.find_first_of(" \t");
        const std::string tag = upper(rest.substr(0, gap));
        const std::string value =
            gap == std::string_view::npos ? std::string() : upper(trimmed(rest.substr(gap)));
        if (tag == "CHAR") {
            header.charset = value;
            header.charsetLine = number;
        } else if (tag == "LANG" && value == "TURKISH") {
            header.turkish = true;
        }
    }
    return header;
}

enum class Set { utf8, ansel, singleByte, unknown };

struct SetName {
    Set set;
    const char* iconvName; // for a single-byte set
    const char* shown;     // in messages
};

// The names programs write on the CHAR line, and what each means. IBMPC is
// read as code page 850, not 437: the two agree on every letter of 437, and
// where they differ 437 has box-drawing lines no name holds while 850 has
// the letters (Á, Ø, õ, ß...) western European DOS programs wrote.
SetName setNamed(std::string_view name, bool turkish) {
    if (name.empty() || name == "UTF-8" || name == "UTF8" || name == "UNICODE" || name == "ASCII" ||
        name == "US-ASCII") {
        return {Set::utf8, nullptr, "UTF-8"};
    }
    if (name == "ANSEL") {
        return {Set::ansel, nullptr, "ANSEL"};
    }
    if (name == "ANSI" || name == "WINDOWS" || name == "IBM WINDOWS" || name == "IBM_WINDOWS" ||
        name == "CP1252" || name == "WINDOWS-1252") {
        return turkish ? SetName{Set::singleByte, "CP1254", "Windows-1254"}
                       : SetName{Set::singleByte, "CP1252", "Windows-1252"};
    }
    if (name == "CP1254" || name == "WINDOWS-1254") {
        return {Set::singleByte, "CP1254", "Windows-1254"};
    }
    if (name == "IBMPC" || name == "IBM PC" || name == "IBM-PC" || name == "IBM DOS" ||
        name == "MSDOS" || name == "CP850") {
        return turkish ? SetName{Set::singleByte, "IBM857", "IBM 857"}
                       : SetName{Set::singleByte, "IBM850", "IBM 850"};
    }
    if (name == "CP437") {
        return {Set::singleByte, "IBM437", "IBM 437"};
    }
    if (name == "MACINTOSH" || name == "MAC" || name == "MACROMAN") {
        return {Set::singleByte, "MACINTOSH", "Mac Roman"};
    }
    if (name == "LATIN1" || name == "LATIN-1" || name == "ISO-8859-1" || name == "ISO8859-1") {
        return {Set::singleByte, "ISO-8859-1", "ISO 8859-1"};
    }
    if (name == "LATIN5" || name == "ISO-8859-9" || name == "ISO8859-9") {
        return {Set::singleByte, "ISO-8859-9", "ISO 8859-9"};
    }
    return {Set::unknown, nullptr, ""};
}

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) {
            iconv_close(handle_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; returns the bytes of `in` read, and
    // whether it stopped at a sequence it could not convert.
    std::size_t convert(std::string_view in, std::string& out, bool& stuck) {
        char* from = const_cast<char*>(in.data());
        std::size_t left = in.size();
        stuck = false;
        while (left > 0) {
            const std::size_t written = out.size();
            // UTF-16 takes two bytes where UTF-8 takes one for ASCII, and no
            // set here takes more than three for one byte: the rest of the
            // room comes as it is needed.
            const std::size_t room = left / 2 + 64;
            out.resize(written + room);
            char* to = out.data() + written;
            std::size_t free = room;
            const std::size_t result = iconv(handle_, &from, &left, &to, &free);
            out.resize(written + (room - free));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                stuck = true;
                break;
            }
        }
        return in.size() - left;
    }

private:
    iconv_t handle_;
};

// The UTF-8 of each byte 0x80-0xFF of a single-byte set; empty where the
// set leaves the byte undefined.
std::optional<std::array<std::string, 128>> tableOf(const char* name) {
    Converter converter("UTF-8", name);
    if (!converter.valid()) {
        return std::nullopt;
    }
    std::array<std::string, 128> table;
    for (std::size_t byte = 0x80; byte <= 0xFF; ++byte) {
        const char c = static_cast<char>(byte);
        std::string out;
        bool stuck = false;
        converter.convert(std::string_view(&c, 1), out, stuck);
        table[byte - 0x80] = stuck ? std::string() : out;
    }
    return table;
}

// Something to tell the user at an offset of the converted text; its line
// is found once the whole text is there.
struct Pending {
    std::size_t offset;
    std::string message;
};

std::string byteText(unsigned char byte) {
    static constexpr std::string_view digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

// The lines of the offsets, counted as the line splitter counts them (CR
// LF, LF and CR each end one).
void report(std::string_view text, std::vector<Pending>& pending,
            std::vector<GedcomWarning>& warnings) {
    std::size_t line = 1;
    std::size_t at = 0;
    for (Pending& item : pending) {
        for (; at < item.offset && at < text.size(); ++at) {
            if (text[at] == '\n' ||
                (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'))) {
                ++line;
            }
        }
        warnings.push_back({line, "GEDCOM dosyasının " + std::to_string(line) +
                                      ". satırı: " + std::move(item.message)});
    }
}

// A UTF-8 file with a byte here and there that is not UTF-8 (one name typed
// in another program): each such byte read as Windows-1252, which holds
// Latin-1's letters and the quotes and dashes Windows adds.
std::string withStrayBytes(std::string_view text, std::vector<Pending>& pending) {
    const auto table = tableOf("CP1252");
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t at = 0;
    std::size_t lastLineStart = static_cast<std::size_t>(-1);
    while (at < text.size()) {
        const std::size_t length = sequenceAt(text, at);
        if (length > 0) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::string& as = table ? (*table)[byte - 0x80] : std::string();
        const std::size_t lineStart = text.find_last_of("\r\n", at);
        if (lineStart != lastLineStart) { // once a line
            lastLineStart = lineStart;
            pending.push_back({out.size(), "UTF-8 olmayan " + byteText(byte) +
                                               " baytı Windows-1252 karakteri olarak okundu (" +
                                               (as.empty() ? std::string(replacement) : as) + ")"});
        }
        out += as.empty() ? replacement : std::string_view(as);
        ++at;
    }
    return out;
}

std::string singleByte(std::string_view text, const std::array<std::string, 128>& table,
                       std::string_view shown, std::vector<Pending>& pending) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        const std::string& as = table[byte - 0x80];
        if (as.empty()) {
            pending.push_back({out.size(), byteText(byte) + " baytı " + std::string(shown) +
                                               " karakter kümesinde yok; yerine � yazıldı"});
            out += replacement;
        } else {
            out += as;
        }
    }
    return out;
}

std::string utf16(std::string_view text, bool bigEndian, std::vector<Pending>& pending) {
    Converter converter("UTF-8", bigEndian ? "UTF-16BE" : "UTF-16LE");
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    while (!text.empty()) {
        bool stuck = false;
        text.remove_prefix(converter.convert(text, out, stuck));
        if (!stuck) {
            break;
        }
        pending.push_back({out.size(), text.size() < 2
                                           ? "UTF-16 metni yarım bir baytla bitiyor"
                                           : "UTF-16 metninde eşi olmayan bir vekil kod "
                                             "(surrogate) var; yerine � yazıldı"});
        out += replacement;
        text.remove_prefix(std::min<std::size_t>(2, text.size()));
    }
    return out;
}

} // namespace

GedcomResult<DecodedGedcom> decodeGedcom(std::string_view bytes, bool turkish,
                                         std::vector<GedcomWarning>& warnings) {
    DecodedGedcom decoded;
    std::vector<Pending> pending;
    // UTF-16 by its byte order mark, or by the zero byte beside the "0" of
    // "0 HEAD": a zero first byte alone says nothing.
    const bool little =
        startsWith(bytes, "\xFF\xFE") || startsWith(bytes, std::string_view("0\0", 2));
    const bool big = startsWith(bytes, "\xFE\xFF") || startsWith(bytes, std::string_view("\0"
                                                                                         "0",
                                                                                         2));
    if (little || big) {
        const bool mark = startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF");
        decoded.utf8_ = utf16(bytes.substr(mark ? 2 : 0), big, pending);
        decoded.converted_ = true;
        decoded.charset_ = big ? "UTF-16BE" : "UTF-16LE";
        report(decoded.utf8_, pending, warnings);
        return decoded;
    }
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    decoded.original_ = bytes;
    const Header header = headerOf(bytes);
    const SetName set = setNamed(header.charset, turkish || header.turkish);
    decoded.charset_ = set.set == Set::unknown ? header.charset : set.shown;
    if (isAscii(bytes)) {
        return decoded; // ASCII is the first half of every set a file declares
    }
    switch (set.set) {
    case Set::utf8:
        if (!isUtf8(bytes)) {
            decoded.utf8_ = withStrayBytes(bytes, pending);
            decoded.converted_ = true;
        }
        break;
    case Set::ansel: {
        std::vector<std::size_t> undefined;
        decoded.utf8_ = anselToUtf8(bytes, undefined);
        decoded.converted_ = true;
        for (const std::size_t at : undefined) {
            pending.push_back({at, "ANSEL karakter kümesinde olmayan bir bayt; yerine � yazıldı"});
        }
        break;
    }
    case Set::singleByte: {
        const auto table = tableOf(set.iconvName);
        if (!table) {
            return GedcomFault{header.charsetLine,
                               "GEDCOM dosyasının " + std::to_string(header.charsetLine) +
                                   ". satırı: " + set.shown +
                                   " karakter kümesi bu sistemde okunamıyor (iconv)"};
        }
        decoded.utf8_ = singleByte(bytes, *table, set.shown, pending);
        decoded.converted_ = true;
        break;
    }
    case Set::unknown:
        if (!isUtf8(bytes)) {
            return GedcomFault{
                header.charsetLine,
                "GEDCOM dosyasının " + std::to_string(header.charsetLine) +
                    ". satırı: karakter kümesi " + header.charset +
                    " tanınmıyor: ANSEL, ANSI, ASCII, IBMPC, LATIN1, MACINTOSH, UNICODE ya da "
                    "UTF-8 olmalı"};
        }
        warnings.push_back({header.charsetLine, "GEDCOM dosyasının " +
                                                    std::to_string(header.charsetLine) +
                                                    ". satırı: karakter kümesi " + header.charset +
                                                    " tanınmıyor; baytları UTF-8 olduğundan "
                                                    "UTF-8 olarak okundu"});
        decoded.charset_ = "UTF-8";
        break;
    }
    report(decoded.text(), pending, warnings);
    return decoded;
}

} // namespace harzel::genealogy
