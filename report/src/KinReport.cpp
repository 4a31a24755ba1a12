/*
 * Builds the text of a division among the distant kindred by appending to the caller's string, so
 * what it already holds stays in front; kinReportText runs the same writer on an empty string.
 */
#include "harzel/KinReport.h"

#include <charconv>
#include <limits>

namespace harzel {
namespace {

constexpr std::string_view lineEnd = "\r\n";

void appendNumber(std::string& out, std::int64_t value) {
    // digits10 is 18 here, so the buffer has 20 bytes: nineteen digits and a minus sign, enough
    // for the smallest int64. to_chars writes no terminating zero, hence the append up to
    // written.ptr.
    char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

// "<count>  tane  <label><filler>  <share>/<denominator>", as the division
// report writes a person's line.
void appendPersonLine(std::string& out, std::int32_t count, std::string_view label,
                      std::int64_t share, std::int64_t denominator) {
    appendNumber(out, count);
    out += "  tane  ";
    out += label;
    // Both fillers are 14 characters wide. A count of 2 with share 1 of 6 ends in "  -  herbiri
    // 1/6".
    out += count == 1 ? "              " : "  -  herbiri  ";
    appendNumber(out, share);
    out += '/';
    appendNumber(out, denominator);
    out += lineEnd;
}

} // namespace

void appendKinReport(std::string& out, const KinDivision& division) {
    // A spouse is listed whatever the share, while a relative with share 0 is left out.
    if (division.spouse) {
        appendPersonLine(out, division.spouse->count, division.spouse->label,
                         division.spouse->share, division.denominator);
    }
    for (const KinLine& line : division.kin) {
        if (line.share > 0) {
            appendPersonLine(out, line.count, kinReportLabel(line.path), line.share,
                             division.denominator);
        }
    }
    out += division.outcome == KinOutcome::division
               ? "ZEVI'L-ERHAM " + asciiUpper(kinMethodText(division.method)) + " ILE TAKSIM EDILDI"
               : asciiUpper(kinOutcomeText(division.outcome));
    out += lineEnd;
}

std::string kinReportText(const KinDivision& division) {
    std::string out;
    appendKinReport(out, division);
    return out;
}

} // namespace harzel
