// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomLines.h"

#include "GedcomFaults.h"

#include <cctype>
#include <variant>

namespace harzel::genealogy {
namespace {

// The open line of a level that holds nothing to read (a continuation).
constexpr std::size_t noLine = static_cast<std::size_t>(-1);

bool isDelimiter(char c) {
    return c == ' ' || c == '\t';
}

// Accepts ASCII digits only, which is what makes subtracting '0' in fieldsOf() give the digit's
// value.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isTagCharacter(char c) {
    // The cast is needed because std::isalnum is undefined for a negative char, which a byte above
    // 0x7F can be.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// One line's fields, or the fault that keeps it from being a line.
struct LineFields {
    int level = 0;
    // The xref keeps both of its @ signs. Like the tag and value, it is a view into the input, so
    // it lasts only as long as those bytes.
    std::string_view xref;
    std::string_view tag;
    std::string_view value;
};

// Reads level, optional xref, tag and value from left to right, stopping at the first fault.
// badTag is set only with the fault of that name, so that the message can quote the tag.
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
    // One or two digits keep the level within 0 to 99. "100 NOTE" fails on its length and "0@I1@
    // INDI" on the missing delimiter.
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
        // Rejects an unclosed xref, the empty "@@", and one that runs into the next word, as in
        // "@I1@INDI".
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

} // namespace

const GedcomLine* GedcomRecord::child(const GedcomLine& line, std::string_view tag) const {
    for (const std::size_t index : line.children) {
        if (lines_[index].tag == tag) {
            return &lines_[index];
        }
    }
    return nullptr;
}

GedcomLine& GedcomRecord::add() {
    if (size_ == lines_.size()) {
        lines_.emplace_back();
    }
    GedcomLine& line = lines_[size_++];
    line.children.clear();
    return line;
}

GedcomLineReader::GedcomLineReader(std::string_view text, std::vector<GedcomWarning>& warnings)
    : text_(text), warnings_(warnings) {}

bool GedcomLineReader::nextLine(std::string_view& text, std::size_t& number) {
    while (at_ < text_.size()) {
        std::size_t end = at_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') {
            ++end;
        }
        text = text_.substr(at_, end - at_);
        at_ = end;
        if (at_ < text_.size() && text_[at_] == '\r') {
            ++at_;
            if (at_ < text_.size() && text_[at_] == '\n') {
                ++at_;
            }
        } else if (at_ < text_.size() && text_[at_] == '\n') {
            ++at_;
        }
        number = ++number_;
        if (text.find_first_not_of(" \t") != std::string_view::npos) {
            return true; // a blank line, which some programs leave, is passed over
        }
    }
    return false;
}

GedcomResult<bool> GedcomLineReader::next(GedcomRecord& record) {
    std::string_view badTag;
    while (!ended_) {
        std::string_view text;
        std::size_t number = 0;
        if (waiting_) {
            text = *waiting_;
            number = waitingNumber_;
            waiting_.reset();
        } else if (!nextLine(text, number)) {
            ended_ = true;
            break;
        }
        const auto parsed = fieldsOf(text, badTag);
        if (const auto* kind = std::get_if<GedcomFaultKind>(&parsed)) {
            return gedcomFault(*kind, number, badTag);
        }
        const LineFields& fields = std::get<LineFields>(parsed);
        if (fields.level != 0) {
            return gedcomFault(GedcomFaultKind::firstLevel, number);
        }
        noteIndent(text, number);
        if (fields.tag == "TRLR") {
            readOnAfterTrailer(number);
            continue;
        }
        anyRecord_ = true;
        record.size_ = 0;
        GedcomLine& root = record.add();
        root.number = number;
        root.level = 0;
        root.xref.assign(fields.xref);
        root.tag.assign(fields.tag);
        root.value.assign(fields.value);
        open_.clear();
        open_.push_back({0, 0});
        while (nextLine(text, number)) {
            const auto line = fieldsOf(text, badTag);
            if (const auto* kind = std::get_if<GedcomFaultKind>(&line)) {
                return gedcomFault(*kind, number, badTag);
            }
            const LineFields& read = std::get<LineFields>(line);
            if (read.level == 0) {
                waiting_ = text;
                waitingNumber_ = number;
                break;
            }
            noteIndent(text, number);
            while (open_.back().level >= read.level) {
                open_.pop_back();
            }
            if (read.level > open_.back().level + 1) {
                // A program that skips a level still means the line above.
                warnings_.push_back(gedcomWarning(
                    number, "düzey " + std::to_string(open_.back().level) + " iken " +
                                std::to_string(read.level) +
                                " geliyor; satır bir üstündeki satırın altında okundu"));
            }
            const std::size_t parent = open_.back().index;
            if (parent == noLine) {
                open_.push_back(
                    {read.level, noLine}); // under a continuation: nothing GEDCOM defines
                continue;
            }
            if (read.tag == "CONC" || read.tag == "CONT") {
                std::string& continued = record.lines_[parent].value;
                if (read.tag == "CONT") {
                    continued += '\n';
                }
                continued += read.value;
                open_.push_back({read.level, noLine});
                continue;
            }
            const std::size_t index = record.size_;
            GedcomLine& added = record.add();
            added.number = number;
            added.level = read.level;
            added.xref.assign(read.xref);
            added.tag.assign(read.tag);
            added.value.assign(read.value);
            record.lines_[parent].children.push_back(index);
            open_.push_back({read.level, index});
        }
        return true;
    }
    if (!anyRecord_) {
        return gedcomFault(GedcomFaultKind::empty, 0);
    }
    return false;
}

void GedcomLineReader::noteIndent(std::string_view text, std::size_t number) {
    if (isDelimiter(text.front()) && indented_++ == 0) {
        firstIndented_ = number;
    }
}

// "0 TRLR" ends the file. Where records follow it (a file put together from
// two), they are read too; anything else after it is not, and the user is
// told either way.
void GedcomLineReader::readOnAfterTrailer(std::size_t trailer) {
    std::string_view text;
    std::size_t number = 0;
    if (!nextLine(text, number)) {
        ended_ = true;
        return;
    }
    std::string_view badTag;
    const auto parsed = fieldsOf(text, badTag);
    const auto* fields = std::get_if<LineFields>(&parsed);
    if (fields != nullptr && fields->level == 0) {
        warnings_.push_back(gedcomWarning(
            trailer, "dosya bitmeden 0 TRLR (dosya sonu) geliyor; ardından gelen kayıtlar da "
                     "okundu"));
        waiting_ = text;
        waitingNumber_ = number;
        return;
    }
    std::size_t left = 1;
    while (nextLine(text, number)) {
        ++left;
    }
    warnings_.push_back(gedcomWarning(trailer, "0 TRLR (dosya sonu) satırından sonraki " +
                                                   std::to_string(left) +
                                                   " satır bir kayıt değil; okunmadı"));
    ended_ = true;
}

void GedcomLineReader::finish() {
    if (indented_ > 0) {
        std::string message = "satır boşlukla başlıyor; boşluklar atlandı";
        if (indented_ > 1) {
            message += " (dosyada böyle " + std::to_string(indented_) + " satır var)";
        }
        warnings_.push_back(gedcomWarning(firstIndented_, std::move(message)));
        indented_ = 0;
    }
}

} // namespace harzel::genealogy
