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
void appendPersonLine(std::string& out, std::int32_t count, Label label, std::int32_t share,
                      std::int32_t denominator) {
    appendNumber(out, count);
    out += "  tane  ";
    out += label;
    out += count == 1 ? "            " : "  -  herbiri";
    out += "  ";
    appendNumber(out, share);
    out += '/';
    appendNumber(out, denominator);
    out += lineEnd;
}

} // namespace

std::string reportText(const CalculationState& state) {
    std::string out;
    out.reserve(256);
    const int n = filledSlots(state);
    for (int k = 1; k <= n; ++k) {
        const varistipi& sharer = state.sharers[static_cast<std::size_t>(k)];
        appendPersonLine(out, sharer.count, sharer.name, sharer.numerator / sharer.count,
                         state.shareDenominator);
    }
    const kalan& heirs = state.residuary;
    if (state.fixedTotal < state.shareDenominator && !heirs.empty()) {
        out += "ASABELER";
        out += lineEnd;
        if (!heirs.maleName.empty()) {
            appendPersonLine(out, heirs.maleCount, heirs.maleName, state.maleResidueShare,
                             state.shareDenominator);
        }
        if (!heirs.femaleName.empty()) {
            appendPersonLine(out, heirs.femaleCount, heirs.femaleName, state.femaleResidueShare,
                             state.shareDenominator);
        }
    }
    if (state.awlApplied) {
        out += "Ortak payda ";
        appendNumber(out, state.denominatorBeforeAwl);
        out += " idi, fakat avl ederek ";
        appendNumber(out, state.shareDenominator);
        out += " oldu.";
        out += lineEnd;
    }
    if (state.raddApplied) {
        out += "BU BIR REDDIYYE MESELESIDIR";
        out += lineEnd;
    }
    return out;
}

void writeReport(const CalculationState& state, TextBuffer& buffer) {
    buffer.setText(buffer.text() + reportText(state));
}

} // namespace harzel
