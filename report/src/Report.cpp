#include "harzel/Report.h"

#include <algorithm>
#include <charconv>

namespace harzel {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// Writes the decimal digits of value at out; returns the end.
char* putNumber(char* out, std::int32_t value) {
    return std::to_chars(out, out + 11, value).ptr;
}

char* putText(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

void appendNumber(std::string& out, std::int32_t value) {
    char digits[11];
    out.append(digits, putNumber(digits, value));
}

// "<count>  tane  <label><filler>  <share>/<denominator>": the filler marks a
// share that each of several persons takes. Built in place, then appended once.
void appendPersonLine(std::string& out, const PersonLine& line, std::int32_t denominator) {
    constexpr std::size_t numbers = 3 * 11;
    constexpr std::size_t fixedText = 8 + 12 + 2 + 1 + 2;
    const std::size_t start = out.size();
    out.resize(start + numbers + fixedText + line.label.size());
    char* at = out.data() + start;
    at = putNumber(at, line.count);
    at = putText(at, "  tane  ");
    at = putText(at, line.label);
    at = putText(at, line.count == 1 ? "            " : "  -  herbiri");
    at = putText(at, "  ");
    at = putNumber(at, line.share);
    *at++ = '/';
    at = putNumber(at, denominator);
    at = putText(at, lineEnd);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

} // namespace

std::string reportText(const CalculationState& state) {
    std::string out;
    out.reserve(256);
    appendReport(state, out);
    return out;
}

void appendReport(const CalculationState& state, std::string& out) {
    const Division division = divisionOf(state);
    for (const PersonLine& line : division.sharers()) {
        appendPersonLine(out, line, division.denominator);
    }
    if (!division.residuaries().empty()) {
        out += "ASABELER";
        out += lineEnd;
        for (const PersonLine& line : division.residuaries()) {
            appendPersonLine(out, line, division.denominator);
        }
    }
    if (division.awlApplied) {
        out += "Ortak payda ";
        appendNumber(out, division.denominatorBeforeAwl);
        out += " idi, fakat avl ederek ";
        appendNumber(out, division.denominator);
        out += " oldu.";
        out += lineEnd;
    }
    if (division.raddApplied) {
        out += "BU BIR REDDIYYE MESELESIDIR";
        out += lineEnd;
    }
}

void writeReport(const CalculationState& state, TextBuffer& buffer) {
    buffer.setText(buffer.text() + reportText(state));
}

} // namespace harzel
