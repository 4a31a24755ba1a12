#include "harzel/Hundredths.h"

#include <charconv>
#include <string_view>

namespace harzel {

char* putHundredths(char* out, std::int64_t value) {
    // The magnitude as unsigned, so that the smallest int64 has one too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    out = std::to_chars(out, out + 20, magnitude / 100).ptr;
    const auto cents = static_cast<char>(magnitude % 100);
    *out++ = '.';
    *out++ = static_cast<char>('0' + cents / 10);
    *out++ = static_cast<char>('0' + cents % 10);
    return out;
}

void appendHundredths(std::string& out, std::int64_t value) {
    char digits[22];
    out.append(digits, putHundredths(digits, value));
}

std::string turkishHundredths(std::int64_t value) {
    char plain[22];
    const std::string_view digits(plain, putHundredths(plain, value));
    const std::size_t sign = value < 0 ? 1 : 0;
    const std::size_t point = digits.size() - 3;
    std::string out(digits.substr(0, sign));
    for (std::size_t i = sign; i < point; ++i) {
        // A point before every group of three that still has digits before it.
        if (i > sign && (point - i) % 3 == 0) {
            out += '.';
        }
        out += digits[i];
    }
    out += ',';
    out += digits.substr(point + 1);
    return out;
}

std::int64_t percentHundredths(std::int32_t share, std::int32_t denominator) {
    if (denominator == 0) {
        return 0; // a settled division always has a positive denominator
    }
    // share × 10000 stays far inside 64 bits; adding half the divisor before
    // dividing rounds half away from zero.
    const std::int64_t numerator = std::int64_t{share} * 10000;
    const std::int64_t divisor = denominator;
    const std::int64_t absNumerator = numerator < 0 ? -numerator : numerator;
    const std::int64_t absDivisor = divisor < 0 ? -divisor : divisor;
    const std::int64_t magnitude = (2 * absNumerator + absDivisor) / (2 * absDivisor);
    return (numerator < 0) != (divisor < 0) ? -magnitude : magnitude;
}

} // namespace harzel
