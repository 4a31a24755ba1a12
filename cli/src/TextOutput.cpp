#include "TextOutput.h"

#include "EstateOutput.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"

namespace harzel::cli {
namespace {

constexpr std::string_view reportLineEnd = "\r\n";

// The amount that belongs to report line `index`: the report prints the
// sharers, then, when there are residuary heirs, a heading and their lines,
// then its notes.
const Kurus* amountOfLine(std::size_t index, const CaseResult& result) {
    const std::size_t sharers = result.division.sharers().size();
    const std::size_t residuaries = result.division.residuaries().size();
    if (index < sharers) {
        return &result.amounts->lines[index].perPerson;
    }
    if (residuaries > 0 && index > sharers && index <= sharers + residuaries) {
        return &result.amounts->lines[index - 1].perPerson;
    }
    return nullptr;
}

} // namespace

void appendText(std::string& out, const CalculationState& state, const CaseResult& result) {
    if (result.outcome == Outcome::distantKindred) {
        out += distantKindredText;
        out += '\n';
        return;
    }
    if (result.amounts && result.deductionsGiven) {
        appendEstateText(out, *result.amounts);
    }
    const std::string report = reportText(state);
    std::string_view rest = report;
    for (std::size_t index = 0; !rest.empty(); ++index) {
        const std::size_t end = rest.find(reportLineEnd);
        out += rest.substr(0, end);
        if (result.amounts) {
            if (const Kurus* amount = amountOfLine(index, result)) {
                out += "  ";
                appendHundredths(out, *amount);
            }
        }
        out += '\n';
        rest.remove_prefix(end == std::string_view::npos ? rest.size()
                                                         : end + reportLineEnd.size());
    }
    if (result.amounts) {
        out += remainderCaption;
        out += "  ";
        appendHundredths(out, result.amounts->remainder);
        out += '\n';
    }
}

} // namespace harzel::cli
