// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemShares.h"

#include "harzel/Calculation.h"
#include "harzel/Division.h"
#include "harzel/Errors.h"
#include "harzel/HeirClasses.h"
#include "harzel/Refusal.h"

#include <stdexcept>
#include <string>

namespace harzel {

std::variant<ProblemShares, SuccessionRefusal>
divideProblem(int problem, const std::array<std::int32_t, successionLineCount>& counts,
              int asabeClass, CalculationState& state) {
    HeirEntries entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = std::to_string(counts[i]);
    }
    const std::string asabeCount = std::to_string(counts[asabeLine]);
    std::optional<int> chosen;
    if (asabeClass > 0) {
        chosen = asabeClass;
    }
    resetState(state);
    CalculationResult result;
    try {
        result = calculateOrRefuse(state, entries, {asabeCount, chosen});
    } catch (const CalculationError& error) { // counts whose products pass 64 bits
        return refuseSuccession(SuccessionCode::household, problem, {}, error.what());
    }
    if (result.refusal) {
        return refuseSuccession(SuccessionCode::household, problem, {},
                                refusalMessage(*result.refusal));
    }
    // A spouse alone goes to the distant kindred, none of whom a death of
    // the chain names: the rest returns to him, and the estate is his (his
    // fard and the radd), as a single case without kin settles it; the wives
    // share it equally.
    if (result.outcome != Outcome::settled) {
        constexpr std::size_t husband = 6;
        constexpr std::size_t wives = 7;
        static_assert(heirClasses[husband].countName == "husband" &&
                      heirClasses[wives].countName == "wives");
        bool spouseAlone = counts[husband] + counts[wives] > 0;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            spouseAlone = spouseAlone && (i == husband || i == wives || counts[i] == 0);
        }
        if (spouseAlone && (counts[husband] == 0 || counts[wives] == 0)) {
            ProblemShares shares;
            const std::size_t spouse = counts[husband] > 0 ? husband : wives;
            shares.base = counts[spouse];
            shares.perPerson[spouse] = 1;
            return shares;
        }
    }
    if (result.outcome != Outcome::settled) {
        // The text names the problem itself.
        SuccessionRefusal refusal =
            refuseSuccession(SuccessionCode::noHeirs, 0, {},
                             fillText(successionText::noHeirs, std::to_string(problem)));
        refusal.problem = problem;
        return refusal;
    }
    const Division division = divisionOf(state);
    ProblemShares shares;
    shares.base = division.denominator;
    for (const DivisionLine& line : division.lines()) {
        if (line.heirs.distantClass > 0) {
            shares.perPerson[asabeLine] += line.share;
        }
        // A father listed with his sixth and again with the residue adds the
        // two; a line standing for two classes gives each the same share.
        for (int i = 0; i < heirClassCount; ++i) {
            if (line.heirs.contains(i)) {
                shares.perPerson[static_cast<std::size_t>(i)] += line.share;
            }
        }
    }
    std::int64_t total = 0;
    for (std::size_t i = 0; i < shares.perPerson.size(); ++i) {
        total += shares.perPerson[i] * counts[i];
    }
    if (total != shares.base) {
        throw std::logic_error("the single division's shares do not add up to its base");
    }
    return shares;
}

} // namespace harzel
