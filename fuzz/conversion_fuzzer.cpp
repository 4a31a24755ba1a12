// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an entry, checked against a model of the accepted syntax written
// here from scratch: optional leading spaces, then either an optional sign and
// decimal digits within ±2147483647, or "$" and hexadecimal digits with at
// most eight significant ones, taken as a 32-bit pattern.
#include "harzel/Conversion.h"
#include "harzel/EchoedValue.h"
#include "harzel/Errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Compares harzel::readEntry with a separately written model of the entry syntax. The model skips
// leading spaces, then hands the rest to its hexadecimal or decimal half, and nullopt stands for a
// refusal. The entry point demands the same value where the model accepts and a ConversionError
// with the exact expected message where it refuses. A mismatch aborts, so that the fuzzer keeps
// the input.
bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}

bool isHexadecimal(char c) {
    return isDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<std::int32_t> modelDecimal(std::string_view sign, std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Leading zeros are dropped so that the length tells the size: "0000000000007" is a valid 7
    // despite its 13 digits.
    const std::size_t first = digits.find_first_not_of('0');
    const std::string_view significant =
        first == std::string_view::npos ? std::string_view{} : digits.substr(first);
    // Strings of equal length compare as their numbers do, so the limit is tested before anything
    // is converted. It holds for both signs, which means "-2147483648" is refused although 32 bits
    // could hold it.
    if (significant.size() > 10 ||
        (significant.size() == 10 && significant > std::string_view("2147483647"))) {
        return std::nullopt;
    }
    // Only zeros leave nothing significant, and std::stoll throws on an empty string.
    const long long magnitude = significant.empty() ? 0 : std::stoll(std::string(significant));
    return static_cast<std::int32_t>(sign == "-" ? -magnitude : magnitude);
}

std::optional<std::int32_t> modelHexadecimal(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!isHexadecimal(c)) {
            return std::nullopt;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    // Eight significant digits fill 32 bits exactly, so std::stoul below cannot run out of range.
    if (first != std::string_view::npos && digits.size() - first > 8) {
        return std::nullopt;
    }
    const unsigned long pattern = first == std::string_view::npos
                                      ? 0
                                      : std::stoul(std::string(digits.substr(first)), nullptr, 16);
    // The pattern is reinterpreted, not range-checked: "$FFFFFFFF" gives -1, and "$80000000" gives
    // -2147483648, a value the decimal form cannot reach.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
}

std::optional<std::int32_t> model(std::string_view text) {
    // Only the space character is skipped. A leading tab or a trailing space reaches the digit
    // checks and is refused there.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    if (text.front() == '$') {
        return modelHexadecimal(text.substr(1));
    }
    // One sign is split off here, so a second one, or a "$" after it, fails as a non-digit: "+-5"
    // and "-$1" are both refused.
    if (text.front() == '+' || text.front() == '-') {
        return modelDecimal(text.substr(0, 1), text.substr(1));
    }
    return modelDecimal("", text);
}

[[noreturn]] void disagree(std::string_view text, const std::string& what) {
    // The input can hold any bytes, so it is echoed in escaped form rather than written raw to the
    // terminal.
    std::cerr << "reading '" << harzel::echoedValue(text) << "': " << what << '\n';
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = model(text);
    try {
        const std::int32_t value = harzel::readEntry(text);
        if (!expected) {
            disagree(text, "accepted as " + std::to_string(value));
        }
        if (value != *expected) {
            disagree(text, "gave " + std::to_string(value) + ", not " + std::to_string(*expected));
        }
    } catch (const harzel::ConversionError& error) {
        if (expected) {
            disagree(text, "refused, not " + std::to_string(*expected));
        }
        // The text is quoted as every typed value is shown back: escaped and cut
        // short, so that the message never carries a raw control character.
        const std::string message = "'" + harzel::echoedValue(text) + "' bir tam sayı değil";
        if (std::string_view(error.what()) != message) {
            disagree(text, std::string("message ") + error.what());
        }
        for (const char c : message) {
            // The cast matters where char is signed: the bytes of the "ı" in the message would
            // otherwise be negative and pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                disagree(text, "a control character in the message");
            }
        }
    }
    return 0;
}
