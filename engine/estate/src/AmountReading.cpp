// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Amounts.h"

namespace harzel {
namespace {

constexpr int largestWholeDigits = 15;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The figure as it is read, digit by digit; the text after the sign goes
// through `rest`.
class Figure {
public:
    explicit Figure(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }
    bool take(char c) {
        if (rest_.empty() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }
    // How many digits stand at the start of what is left.
    std::size_t digitsAhead() const {
        std::size_t count = 0;
        while (count < rest_.size() && isDigit(rest_[count])) {
            ++count;
        }
        return count;
    }
    // What follows the next `count` characters, or '\0' at the end.
    char after(std::size_t count) const { return count < rest_.size() ? rest_[count] : '\0'; }

    // Reads `count` digits into the lira; leading zeros do not count toward
    // the size.
    void takeWhole(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const int digit = rest_[i] - '0';
            if (wholeDigits_ > 0 || digit != 0) {
                ++wholeDigits_;
            }
            if (wholeDigits_ <= largestWholeDigits) {
                lira_ = lira_ * 10 + digit;
            }
        }
        rest_.remove_prefix(count);
    }
    // Reads the decimals: one or two digits that end the text.
    bool takeDecimals() {
        const std::size_t count = digitsAhead();
        if (count == 0 || count > 2 || count != rest_.size()) {
            return false;
        }
        kurus_ = (rest_[0] - '0') * 10 + (count == 2 ? rest_[1] - '0' : 0);
        rest_.remove_prefix(count);
        return true;
    }

    bool tooLarge() const { return wholeDigits_ > largestWholeDigits; }
    Kurus kurus() const { return lira_ * 100 + kurus_; }

private:
    std::string_view rest_;
    int wholeDigits_ = 0;
    Kurus lira_ = 0;
    Kurus kurus_ = 0;
};

// Digits, then optionally a point and the decimals.
bool readPlain(Figure& figure) {
    const std::size_t lead = figure.digitsAhead();
    if (lead == 0) {
        return false;
    }
    figure.takeWhole(lead);
    return figure.atEnd() || (figure.take('.') && figure.takeDecimals());
}

// Digits, or groups of three after a first group of one to three that does
// not start with zero, each after a point; then optionally the decimals after
// a comma, or after a point when no point separated thousands.
bool readTyped(Figure& figure) {
    const std::size_t lead = figure.digitsAhead();
    if (lead == 0) {
        return false;
    }
    const bool mayGroup = lead <= 3 && figure.after(0) != '0';
    figure.takeWhole(lead);
    bool grouped = false;
    while (figure.take('.')) {
        const std::size_t count = figure.digitsAhead();
        const char next = figure.after(count);
        if (count == 3 && mayGroup && (next == '\0' || next == '.' || next == ',')) {
            figure.takeWhole(3);
            grouped = true;
        } else if (!grouped && next == '\0') {
            return figure.takeDecimals();
        } else {
            return false;
        }
    }
    return figure.atEnd() || (figure.take(',') && figure.takeDecimals());
}

} // namespace

AmountReading readAmount(std::string_view text, AmountNotation notation) {
    if (notation == AmountNotation::typed) {
        text = trimmed(text);
        if (text.ends_with("TL")) {
            text = trimmed(text.substr(0, text.size() - 2));
        }
        if (text.empty()) {
            return {};
        }
    }
    const bool negative = text.starts_with('-');
    Figure figure(text.substr(negative ? 1 : 0));
    const bool wellFormed =
        notation == AmountNotation::typed ? readTyped(figure) : readPlain(figure);
    if (!wellFormed) {
        return {0, AmountProblem::malformed};
    }
    if (negative) {
        return {0, AmountProblem::negative};
    }
    if (figure.tooLarge()) {
        return {0, AmountProblem::tooLarge};
    }
    return {figure.kurus(), AmountProblem::none};
}

} // namespace harzel
