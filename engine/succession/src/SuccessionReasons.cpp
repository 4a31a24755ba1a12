// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemShares.h"
#include "harzel/Explanation.h"
#include "harzel/HeirClasses.h"
#include "harzel/SuccessionTexts.h"

#include <stdexcept>

namespace harzel {

std::string zeroReason(const SuccessionResult& result, std::size_t problem,
                       const ProblemEntry& entry) {
    if (entry.siham > 0) {
        return {};
    }
    // The table keeps only the sihām: the problem is divided again, as it was
    // composed, for the decisions behind its zero.
    const SuccessionProblem& own = result.problems.at(problem);
    CalculationState state;
    const auto divided =
        divideProblem(static_cast<int>(problem + 1), own.counts, own.asabeClass, state);
    if (!std::holds_alternative<ProblemShares>(divided)) {
        return {};
    }
    const std::string_view name = entry.line == asabeLine
                                      ? std::string_view("asabe")
                                      : heirClasses[static_cast<std::size_t>(entry.line)].countName;
    try {
        const Explanation explanation = explain(state);
        for (const ExplanationRecord& record : explanation.records()) {
            if (record.heirName == name) {
                return explanationText(record);
            }
        }
    } catch (const std::logic_error&) { // a spouse alone, settled without the division
    }
    return {};
}

} // namespace harzel
