#include "harzel/Report.h"

#include <charconv>

namespace harzel {
namespace {

constexpr std::string_view lineEnd = "\r\n";

void appendNumber(std::string& out, std::int32_t value) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// "<count>  tane  <label><filler>  <share>/<denominator>": the filler marks a
// share that each of several persons takes.
void appendPersonLine(std::string& out, const PersonLine& line, std::int32_t denominator) {
    appendNumber(out, line.count);
    out += "  tane  ";
    out += line.label;
    out += line.count == 1 ? "            " : "  -  herbiri";
    out += "  ";
    appendNumber(out, line.share);
    out += '/';
    appendNumber(out, denominator);
    out += lineEnd;
}

} // namespace

std::string reportText(const CalculationState& state) {
    const Division division = divisionOf(state);
    std::string out;
    out.reserve(256);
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
    return out;
}

void writeReport(const CalculationState& state, TextBuffer& buffer) {
    buffer.setText(buffer.text() + reportText(state));
}

} // namespace harzel
