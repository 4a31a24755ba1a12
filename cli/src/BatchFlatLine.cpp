// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchFlatLine.h"

#include "CaseKeys.h"
#include "harzel/HeirClasses.h"
#include "harzel/KinDivision.h"
#include "harzel/NameIndex.h"
#include "harzel/Unit3.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace harzel::cli::batch {
namespace {

constexpr NameIndex<caseKeys.size()> caseKeyIndex(caseKeys);

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A byte that a plain string holds: printable ASCII other than the quote and
// the backslash.
bool isPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

// How many plain bytes stand from `at` on. Eight bytes are looked at together
// where eight are left: a byte that is a quote, a backslash, a control
// character or not ASCII sets the high bit of its place in `stops`; the
// places above a stop may be set too, but the lowest set place is a stop.
std::size_t plainLength(const char* const at, const char* const end) {
    const char* next = at;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101;
        constexpr std::uint64_t highs = 0x8080808080808080;
        const auto zeroByte = [](std::uint64_t word) { return (word - ones) & ~word & highs; };
        while (end - next >= 8) {
            std::uint64_t word;
            std::memcpy(&word, next, sizeof word);
            const std::uint64_t stops = zeroByte(word ^ (ones * '"')) |
                                        zeroByte(word ^ (ones * '\\')) |
                                        ((word - ones * 0x20) & ~word & highs) | (word & highs);
            if (stops != 0) {
                return static_cast<std::size_t>(next - at) +
                       static_cast<std::size_t>(std::countr_zero(stops) / 8);
            }
            next += 8;
        }
    }
    while (next != end && isPlain(*next)) {
        ++next;
    }
    return static_cast<std::size_t>(next - at);
}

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
                const int index = caseKeyIndex.find(key);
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
        peek(); // nothing but spaces may follow the object
        if (at_ != end_) {
            return false;
        }
        asabeCountGiven =
            (given & (std::uint32_t{1} << static_cast<int>(CaseKey::asabeCount))) != 0;
        return true;
    }

private:
    const char* at_;
    const char* end_;

    // The next byte that is not a space, left unread; a NUL at the line's end.
    char peek() {
        while (at_ != end_ && isJsonSpace(*at_)) {
            ++at_;
        }
        return at_ != end_ ? *at_ : '\0';
    }

    bool take(char c) {
        if (peek() != c) {
            return false;
        }
        ++at_;
        return true;
    }

    bool string(std::string_view& text) {
        if (!take('"')) {
            return false;
        }
        const std::size_t length = plainLength(at_, end_);
        if (at_ + length == end_ || at_[length] != '"') {
            return false;
        }
        text = std::string_view(at_, length);
        at_ += length + 1;
        return true;
    }

    std::size_t digits() {
        const char* const from = at_;
        while (at_ != end_ && isDigit(*at_)) {
            ++at_;
        }
        return static_cast<std::size_t>(at_ - from);
    }

    // A number as JSON writes one: a minus sign or none, a whole part without
    // leading zeros, then a fraction and an exponent or neither.
    bool number(std::string_view& text) {
        peek();
        const char* const from = at_;
        if (at_ != end_ && *at_ == '-') {
            ++at_;
        }
        const char* const whole = at_;
        const std::size_t wholeDigits = digits();
        if (wholeDigits == 0 || (wholeDigits > 1 && *whole == '0')) {
            return false;
        }
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (digits() == 0) {
                return false;
            }
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) {
                ++at_;
            }
            if (digits() == 0) {
                return false;
            }
        }
        text = std::string_view(from, static_cast<std::size_t>(at_ - from));
        return true;
    }

    // The text of an entry: a string, or a number as it is written.
    bool entry(std::string_view& text) { return peek() == '"' ? string(text) : number(text); }

    bool word(std::string_view expected) {
        peek();
        if (static_cast<std::size_t>(end_ - at_) < expected.size() ||
            std::string_view(at_, expected.size()) != expected) {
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
        std::string_view text;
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
            const int index = heirClassIndex(name);
            if (index < 0 || (named & (std::uint32_t{1} << index)) != 0 || !entry(count)) {
                return false;
            }
            named |= std::uint32_t{1} << index;
            entries[static_cast<std::size_t>(index)].assign(count);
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
            if (!relative(kin.entries.emplace_back())) {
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

} // namespace

bool readFlatLine(std::string_view line, CaseInput& input, bool& asabeCountGiven) {
    return FlatLine(line).readCase(input, asabeCountGiven);
}

} // namespace harzel::cli::batch
