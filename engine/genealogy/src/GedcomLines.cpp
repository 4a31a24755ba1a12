// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomLines.h"

#include "GedcomFaults.h"

#include <algorithm>
#include <cctype>
#include <variant>

namespace harzel::genealogy {
namespace {

// The open line of a level that holds nothing to read (a continuation).
constexpr std::size_t noLine = static_cast<std::size_t>(-1);

bool isDelimiter(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isTagCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Well-formed UTF-8: no stray continuation byte, no sequence cut short, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool isUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++at;
            continue;
        }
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
            return false;
        }
        if (text.size() - at < length) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            const unsigned char from = i == 1 ? low : 0x80;
            const unsigned char to = i == 1 ? high : 0xBF;
            if (next < from || next > to) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

// One line's fields, or the fault that keeps it from being a line.
struct LineFields {
    int level = 0;
    std::string_view xref;
    std::string_view tag;
    std::string_view value;
};

std::variant<LineFields, GedcomFaultKind> fieldsOf(std::string_view text,
                                                   std::string_view& badTag) {
    std::size_t at = 0;
    while (at < text.size() && isDelimiter(text[at])) {
        ++at;
    }
    const std::size_t levelStart = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    const std::size_t digits = at - levelStart;
    if (digits == 0 || digits > 2 || (at < text.size() && !isDelimiter(text[at]))) {
        return GedcomFaultKind::noLevel;
    }
    LineFields fields;
    for (std::size_t i = levelStart; i < at; ++i) {
        fields.level = fields.level * 10 + (text[i] - '0');
    }
    while (at < text.size() && isDelimiter(text[at])) {
        ++at;
    }
    if (at < text.size() && text[at] == '@') {
        const std::size_t close = text.find('@', at + 1);
        if (close == std::string_view::npos || close == at + 1 ||
            (close + 1 < text.size() && !isDelimiter(text[close + 1]))) {
            return GedcomFaultKind::badXref;
        }
        fields.xref = text.substr(at, close + 1 - at);
        at = close + 1;
        while (at < text.size() && isDelimiter(text[at])) {
            ++at;
        }
    }
    const std::size_t tagStart = at;
    while (at < text.size() && !isDelimiter(text[at])) {
        ++at;
    }
    fields.tag = text.substr(tagStart, at - tagStart);
    if (fields.tag.empty()) {
        return GedcomFaultKind::noTag;
    }
    for (const char c : fields.tag) {
        if (!isTagCharacter(c)) {
            badTag = fields.tag;
            return GedcomFaultKind::badTag;
        }
    }
    // The value starts after the one delimiter that follows the tag: the
    // spaces of a CONC line that splits a text inside a word's gap are part
    // of the text.
    if (at < text.size()) {
        fields.value = text.substr(at + 1);
    }
    return fields;
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

} // namespace

const GedcomLine* GedcomLines::child(const GedcomLine& line, std::string_view tag) const {
    for (const std::size_t index : line.children) {
        if (lines[index].tag == tag) {
            return &lines[index];
        }
    }
    return nullptr;
}

GedcomResult<GedcomLines> splitGedcomLines(std::string_view bytes) {
    // Without its mark, UTF-16 shows as a NUL beside every letter of "0 HEAD";
    // a NUL elsewhere is no UTF-16, only a line that does not read.
    const auto nulAt = [&](std::size_t i) { return bytes[i] == '\0'; };
    const bool alternating =
        bytes.size() >= 4 && ((nulAt(0) && !nulAt(1) && nulAt(2) && !nulAt(3)) ||
                              (!nulAt(0) && nulAt(1) && !nulAt(2) && nulAt(3)));
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF") || alternating) {
        return gedcomFault(GedcomFaultKind::utf16, 0);
    }
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    GedcomLines result;
    result.lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    std::vector<std::size_t> open; // the open line of each level, 0 first
    std::size_t number = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        const std::string_view text = bytes.substr(at, end - at);
        at = end;
        if (at < bytes.size() && bytes[at] == '\r') {
            ++at;
        }
        if (end < bytes.size() && bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n') {
            ++at;
        } else if (end < bytes.size() && bytes[end] == '\n') {
            ++at;
        }
        ++number;
        if (text.find_first_not_of(" \t") == std::string_view::npos) {
            continue; // a blank line, which some programs leave
        }
        std::string_view badTag;
        const auto parsed = fieldsOf(text, badTag);
        if (const auto* kind = std::get_if<GedcomFaultKind>(&parsed)) {
            return gedcomFault(*kind, number, badTag);
        }
        const auto& fields = std::get<LineFields>(parsed);
        if (open.empty() && fields.level != 0) {
            return gedcomFault(GedcomFaultKind::firstLevel, number);
        }
        if (static_cast<std::size_t>(fields.level) > open.size()) {
            return gedcomFault(GedcomFaultKind::levelJump, number, {},
                               static_cast<int>(open.size()) - 1, fields.level);
        }
        if (result.firstNotUtf8 == 0 && !isUtf8(text)) {
            result.firstNotUtf8 = number;
        }
        if (fields.level == 0 && fields.tag == "TRLR") {
            break;
        }
        open.resize(static_cast<std::size_t>(fields.level));
        const std::size_t parent = fields.level > 0 ? open.back() : noLine;
        if (fields.level > 0 && parent == noLine) {
            open.push_back(noLine); // under a continuation line: nothing GEDCOM defines
            continue;
        }
        if (fields.level > 0 && (fields.tag == "CONC" || fields.tag == "CONT")) {
            std::string& continued = result.lines[parent].value;
            if (fields.tag == "CONT") {
                continued += '\n';
            }
            continued += fields.value;
            open.push_back(noLine);
            continue;
        }
        const std::size_t index = result.lines.size();
        result.lines.push_back({number,
                                fields.level,
                                std::string(fields.xref),
                                std::string(fields.tag),
                                std::string(fields.value),
                                {}});
        if (fields.level == 0) {
            result.records.push_back(index);
        } else {
            result.lines[parent].children.push_back(index);
        }
        open.push_back(index);
    }
    if (result.records.empty()) {
        return gedcomFault(GedcomFaultKind::empty, 0);
    }
    return result;
}

} // namespace harzel::genealogy
