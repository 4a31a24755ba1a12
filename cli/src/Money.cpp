#include "Money.h"

#include "InputError.h"
#include "harzel/EchoedValue.h"

#include <limits>
#include <string>

namespace harzel::cli {
namespace {

// A product of an amount and a share needs up to 89 bits.
__extension__ using Wide = __int128;

constexpr int largestWholeDigits = 15;

[[noreturn]] void refuseMalformed(std::string_view text) {
    throw InputError("'" + echoedValue(text) +
                     "' is not a valid amount; write the estate like 1250000 or 1250000.50");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

Kurus narrow(Wide value) {
    if (value < std::numeric_limits<Kurus>::min() || value > std::numeric_limits<Kurus>::max()) {
        throw InputError("The estate is too large to divide into these shares");
    }
    return static_cast<Kurus>(value);
}

Kurus personAmount(Kurus estate, std::int64_t share, std::int64_t denominator) {
    // Integer division truncates toward zero: each part is cut to the kuruş.
    return narrow(Wide{estate} * share / denominator);
}

} // namespace

Kurus readEstate(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t digitsStart = negative ? 1 : 0;
    std::size_t pos = digitsStart;
    while (pos < text.size() && text[pos] == '0') {
        ++pos; // leading zeros do not count toward the size
    }
    const std::size_t wholeStart = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    const std::size_t wholeDigits = pos - wholeStart;
    if (pos == digitsStart) {
        refuseMalformed(text); // no digit before the point
    }
    std::size_t decimals = 0;
    Kurus cents = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            ++decimals;
            cents = cents * 10 + (text[pos] - '0');
            if (decimals > 2) {
                refuseMalformed(text); // nothing is smaller than a kuruş
            }
        }
        if (decimals == 0) {
            refuseMalformed(text);
        }
    }
    if (pos != text.size()) {
        refuseMalformed(text);
    }
    if (negative) {
        throw InputError("The estate cannot be negative: '" + echoedValue(text) + "'");
    }
    if (wholeDigits > largestWholeDigits) {
        throw InputError("The estate '" + echoedValue(text) +
                         "' is too large; the largest is 999999999999999.99");
    }
    Kurus whole = 0;
    for (std::size_t i = wholeStart; i < wholeStart + wholeDigits; ++i) {
        whole = whole * 10 + (text[i] - '0');
    }
    return whole * 100 + (decimals == 1 ? cents * 10 : cents);
}

Amounts distribute(Kurus estate, const Division& division) {
    Amounts amounts;
    Wide given = 0;
    const std::span<const DivisionLine> lines = division.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        amounts.perPerson[i] = personAmount(estate, lines[i].share, division.denominator);
        given += Wide{amounts.perPerson[i]} * lines[i].count;
    }
    amounts.remainder = narrow(Wide{estate} - given);
    return amounts;
}

} // namespace harzel::cli
