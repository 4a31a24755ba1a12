// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an amount, checked against a model of the two notations written
// here from scratch with regular expressions, and every amount read shown
// back in lira and read again as the same amount.
#include "harzel/Amounts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <string>
#include <string_view>

namespace {

using harzel::AmountNotation;
using harzel::AmountProblem;
using harzel::AmountReading;

// Compares harzel::readAmount with a second reader built on regular expressions. The input is read
// once in the typed and once in the plain notation, and check demands the same problem and the
// same kuruş from both readers. An accepted amount is then written by liraText and must come back
// unchanged when read as typed. Any difference prints the text and aborts, which the fuzzer
// records as a crash.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

AmountReading model(std::string_view text, AmountNotation notation) {
    // A point followed by three digits groups thousands, and one followed by one or two digits
    // marks decimals: "1.234" is 1234 lira, "1.23" is 1 lira 23 kuruş. The plain notation has no
    // grouping, so it refuses "1.234".
    static const std::regex typed(R"(-?(\d+|[1-9]\d{0,2}(\.\d{3})+)(,\d{1,2})?|-?\d+\.\d{1,2})");
    static const std::regex plain(R"(-?\d+(\.\d{1,2})?)");
    if (notation == AmountNotation::typed) {
        text = trimmed(text);
        if (text.ends_with("TL")) {
            // The second trim takes the space between number and unit, so "5 TL" leaves "5".
            text = trimmed(text.substr(0, text.size() - 2));
        }
        // Blank text, or the unit alone, counts as 0 in the typed notation. Plain text skips this
        // block, so empty input is malformed there.
        if (text.empty()) {
            return {0, AmountProblem::none};
        }
    }
    const std::string written(text);
    if (!std::regex_match(written, notation == AmountNotation::typed ? typed : plain)) {
        return {0, AmountProblem::malformed};
    }
    // The sign is judged after the syntax: "-x" is malformed, while "-0" is negative although its
    // value is zero.
    if (written.front() == '-') {
        return {0, AmountProblem::negative};
    }
    // The lira are the digits before the decimal separator, the points
    // between thousands left out.
    const std::size_t separator = written.find_last_of(".,");
    // The last separator is decimal only with at most two digits after it. In "1.234,56" the comma
    // is followed by two, so the lira are 1234; in "1.234" three follow the point, so the whole
    // text is lira.
    const bool hasDecimals = separator != std::string::npos && written.size() - separator - 1 <= 2;
    std::string lira;
    for (std::size_t i = 0; i < (hasDecimals ? separator : written.size()); ++i) {
        if (written[i] != '.') {
            lira += written[i];
        }
    }
    const std::size_t significant = lira.find_first_not_of('0');
    // Leading zeros do not count towards the 15 digits. The largest amount is then just under
    // 10^17 kuruş, so the multiplication by 100 below fits in 64 bits.
    if (significant != std::string::npos && lira.size() - significant > 15) {
        return {0, AmountProblem::tooLarge};
    }
    std::string kurus = hasDecimals ? written.substr(separator + 1) : "";
    // Padding on the right makes "5" into 50 kuruş, so "12,5" gives 1250. It also turns missing
    // decimals into "00", as std::stoll throws on an empty string.
    kurus.resize(2, '0');
    return {std::stoll(lira) * 100 + std::stoll(kurus), AmountProblem::none};
}

[[noreturn]] void disagree(std::string_view text, const std::string& what) {
    std::cerr << "reading '" << text << "': " << what << '\n';
    std::abort();
}

void check(std::string_view text, AmountNotation notation) {
    const AmountReading expected = model(text, notation);
    const AmountReading reading = harzel::readAmount(text, notation);
    // The kuruş are compared for refusals too, so a refused reading must carry 0, as it does in
    // the model.
    if (reading.problem != expected.problem || reading.kurus != expected.kurus) {
        disagree(text, "gave " + std::to_string(reading.kurus) + " with problem " +
                           std::to_string(static_cast<int>(reading.problem)) + ", not " +
                           std::to_string(expected.kurus) + " with problem " +
                           std::to_string(static_cast<int>(expected.problem)));
    }
    if (reading.ok()) {
        const std::string shown = harzel::liraText(reading.kurus);
        const AmountReading again = harzel::readAmount(shown, AmountNotation::typed);
        if (!again.ok() || again.kurus != reading.kurus) {
            disagree(text, "shown as '" + shown + "', which reads differently");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, AmountNotation::typed);
    check(text, AmountNotation::plain);
    return 0;
}
