// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchFlatLine.h"

#include "BatchInput.h"
#include "CaseKeys.h"
#include "PlainStringEnd.h"
#include "WordNameIndex.h"
#include "harzel/HeirClasses.h"
#include "harzel/KinDivision.h"
#include "harzel/Unit3.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace harzel::cli::batch {
namespace {

constexpr WordNameIndex<caseKeys.size()> caseKeyIndex(caseKeys);

constexpr WordNameIndex<heirClasses.size()> heirIndex([] {
    std::array<std::string_view, heirClasses.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = heirClasses[i].countName;
    }
    return names;
}());

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the line from a buffer that holds it followed by a byte that ends
// every token and every plain string (a zero, or a line end) and more bytes
// that may be read, so that the reading never tests for the line's end but
// where such a byte may stand: a plain line holds none but spaces, and those
// after it are cut.
class FlatLine {
public:
    explicit FlatLine(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

    bool readCase(CaseInput& input, bool& asabeCountGiven) {
        if (!take('{')) {
            return false;
        }
        std::uint32_t given = 0; // bit i: caseKeys[i] has been read
        if (peek() != '}') {
            do {
                std::string_view key;
                if (!string(key) || !take(':')) {
                    return false;
                }
                const int index = caseKeyIndex.find(key.data(), key.size());
                if (index < 0 || (given & (std::uint32_t{1} << index)) != 0) {
                    return false;
                }
                given |= std::uint32_t{1} << index;
                if (!member(static_cast<CaseKey>(index), input)) {
                    return false;
                }
            } while (take(','));
        }
        if (!take('}')) {
            return false;
        }
        if (at_ != end_) { // the spaces after the object are cut
            return false;
        }
        asabeCountGiven =
            (given & (std::uint32_t{1} << static_cast<int>(CaseKey::asabeCount))) != 0;
        return true;
    }

private:
    const char* at_;
    const char* end_;

    // The next byte that is not a space, left unread; a zero at the line's end.
    char peek() {
        while (*at_ == ' ') {
            ++at_;
        }
        return *at_;
    }

    bool take(char c) {
        if (*at_ != c && peek() != c) { // most lines have no spaces between tokens
            return false;
        }
        ++at_;
        return true;
    }

    bool string(std::string_view& text) {
        if (!take('"')) {
            return false;
        }
        const char* const close = plainStringEnd(at_);
        if (close == nullptr) {
            return false;
        }
        text = std::string_view(at_, static_cast<std::size_t>(close - at_));
        at_ = close + 1;
        return true;
    }

    std::size_t digits() {
        const char* const from = at_;
        while (isDigit(*at_)) {
            ++at_;
        }
        return static_cast<std::size_t>(at_ - from);
    }

    // A number as JSON writes one: a minus sign or none, a whole part without
    // leading zeros, then a fraction and an exponent or neither.
    bool number(std::string_view& text) {
        peek();
        const char* const from = at_;
        at_ += *at_ == '-' ? 1 : 0;
        const char* const whole = at_;
        const std::size_t wholeDigits = digits();
        if (wholeDigits == 0 || (wholeDigits > 1 && *whole == '0')) {
            return false;
        }
        if (*at_ == '.') {
            ++at_;
            if (digits() == 0) {
                return false;
            }
        }
        if (*at_ == 'e' || *at_ == 'E') {
            ++at_;
            at_ += *at_ == '+' || *at_ == '-' ? 1 : 0;
            if (digits() == 0) {
                return false;
            }
        }
        text = std::string_view(from, static_cast<std::size_t>(at_ - from));
        return true;
    }

    // The text of an entry: a string, or a number as it is written.
    bool entry(std::string_view& text) { return peek() == '"' ? string(text) : number(text); }

    // A word of four or five letters; the zeros after the line may be read.
    bool word(std::string_view expected) {
        peek();
        if (std::memcmp(at_, expected.data(), expected.size()) != 0) {
            return false;
        }
        at_ += expected.size();
        return true;
    }

    bool boolean(bool& value) {
        if (word("true")) {
            value = true;
            return true;
        }
        value = false;
        return word("false");
    }

    bool member(CaseKey key, CaseInput& input) {
        switch (key) {
        case CaseKey::heirs:
            return heirs(input.entries);
        case CaseKey::asabe:
            return asabeClass(input.asabe);
        case CaseKey::asabeCount:
            return amount(input.asabeCount);
        case CaseKey::estate:
            return amount(input.estate);
        case CaseKey::funeral:
            return amount(input.deductions.funeral);
        case CaseKey::debts:
            return amount(input.deductions.debts);
        case CaseKey::bequest:
            return amount(input.deductions.bequest);
        case CaseKey::heirsConsent: {
            bool consent = false;
            if (!boolean(consent)) {
                return false;
            }
            input.deductions.heirsConsent = consent;
            return true;
        }
        case CaseKey::kin:
            return relatives(input.kin);
        case CaseKey::method:
            return kinMethod(input.kin.method);
        case CaseKey::explain:
            return boolean(input.explain);
        case CaseKey::school:
        case CaseKey::classical:
        case CaseKey::unborn:
        case CaseKey::missing:
        case CaseKey::hermaphrodite:
        case CaseKey::hermaphroditeView:
            return false; // the parser reads them and says what is wrong
        }
        return false;
    }

    bool amount(std::string& text) {
        std::string_view read;
        if (!entry(read)) {
            return false;
        }
        text.assign(read);
        return true;
    }

    bool amount(std::optional<std::string>& text) {
        std::string_view read;
        if (!entry(read)) {
            return false;
        }
        if (text) {
            text->assign(read);
        } else {
            text.emplace(read);
        }
        return true;
    }

    bool heirs(HeirEntries& entries) {
        if (!take('{')) {
            return false;
        }
        if (peek() == '}') {
            ++at_;
            return true;
        }
        std::uint32_t named = 0; // bit i: heirClasses[i] has been read
        do {
            std::string_view name;
            std::string_view count;
            if (!string(name) || !take(':')) {
                return false;
            }
            const int index = heirIndex.find(name.data(), name.size());
            if (index < 0 || (named & (std::uint32_t{1} << index)) != 0 || !entry(count)) {
                return false;
            }
            named |= std::uint32_t{1} << index;
            std::string& entry = entries[static_cast<std::size_t>(index)];
            // Most counts are one digit, written over the "0" of a cleared
            // entry without std::string::assign's checks and copying.
            if (count.size() == 1 && entry.size() == 1) {
                entry[0] = count[0];
            } else {
                entry.assign(count);
            }
        } while (take(','));
        return take('}');
    }

    // Only a whole number of the classes written without a point or an
    // exponent, or null for none.
    bool asabeClass(std::optional<int>& asabe) {
        if (word("null")) {
            asabe.reset();
            return true;
        }
        std::string_view text;
        if (!number(text)) {
            return false;
        }
        int whole = 0;
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, whole);
        if (error != std::errc{} || stop != end || whole < 1 || whole > asabeClasses) {
            return false;
        }
        asabe = whole;
        return true;
    }

    bool kinMethod(KinMethod& method) {
        std::string_view text;
        if (!string(text)) {
            return false;
        }
        for (const KinMethod known : {KinMethod::muhammad, KinMethod::abuYusuf}) {
            if (text == kinMethodKey(known)) {
                method = known;
                return true;
            }
        }
        return false;
    }

    bool relatives(KinInput& kin) {
        if (!take('[')) {
            return false;
        }
        kin.entries.clear();
        if (peek() == ']') {
            ++at_;
            return true;
        }
        do {
            if (!relative(kin.addEntry())) {
                return false;
            }
        } while (take(','));
        return take(']');
    }

    // {"path": "daughter.son", "count": 1}, each at most once.
    bool relative(KinEntry& person) {
        if (!take('{')) {
            return false;
        }
        if (peek() == '}') {
            ++at_;
            return true;
        }
        bool pathGiven = false;
        bool countGiven = false;
        do {
            std::string_view key;
            std::string_view text;
            if (!string(key) || !take(':')) {
                return false;
            }
            if (key == "path" && !pathGiven && string(text)) {
                pathGiven = true;
                person.path.assign(text);
            } else if (key == "count" && !countGiven && entry(text)) {
                countGiven = true;
                person.count.assign(text);
            } else {
                return false;
            }
        } while (take(','));
        return take('}');
    }
};

// Spaces before and after the object are cut, so that those within it are
// spaces alone in a plain line; a line of Windows ends in one. After the cut
// line, only spaces stand before the byte that ends the reading: none of them
// can be taken for the rest of an object.
std::string_view withoutOuterSpaces(std::string_view line) {
    while (!line.empty() && isJsonSpace(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && isJsonSpace(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

bool FlatLineReader::read(std::string_view line, CaseInput& input, bool& asabeCountGiven,
                          bool whereItStands) {
    line = withoutOuterSpaces(line);
    static_assert(lineReadReach >= wordNameReach && lineReadReach >= 16);
    if (!whereItStands) {
        // The line and zeros after it: a name or a group of bytes that starts
        // within the line is read whole.
        constexpr std::size_t zeros = 32;
        static_assert(zeros >= wordNameReach && zeros >= 16);
        if (padded_.size() < line.size() + zeros) {
            padded_.resize(line.size() + zeros);
        }
        char* const copy = padded_.data();
        std::memcpy(copy, line.data(), line.size());
        std::memset(copy + line.size(), 0, zeros);
        line = std::string_view(copy, line.size());
    }
    return FlatLine(line).readCase(input, asabeCountGiven);
}

} // namespace harzel::cli::batch
