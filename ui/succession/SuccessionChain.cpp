// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessionChain.h"

#include "harzel/HeirClasses.h"
#include "harzel/SuccessionChoices.h"
#include "harzel/SuccessionTexts.h"

#include <utility>

namespace {

harzel::SuccessionProblemInput household(const SuccessionChain::Counts& counts, int asabeClass) {
    harzel::SuccessionProblemInput problem;
    for (std::size_t line = 0; line < counts.size(); ++line) {
        problem.counts[line] = {counts[line], true};
    }
    problem.asabeClass = asabeClass;
    return problem;
}

} // namespace

SuccessionChain::Counts SuccessionChain::countsOf(const harzel::CalculationState& state) {
    Counts counts{};
    for (int heir = 0; heir < harzel::heirClassCount; ++heir) {
        const auto line = static_cast<std::size_t>(heir);
        counts[line] = state.*harzel::heirClasses[line].count;
    }
    counts[harzel::asabeLine] = state.asabeCount;
    return counts;
}

int SuccessionChain::asabeClassOf(const harzel::CalculationState& state) {
    return state.asabeCount > 0 ? state.asabeChoice : 0;
}

std::optional<harzel::SuccessionRefusal> SuccessionChain::start(const Counts& counts,
                                                                int asabeClass) {
    clear();
    return compose({household(counts, asabeClass)});
}

void SuccessionChain::clear() {
    problems_.clear();
    outcome_.reset();
    nextDeceased_.reset();
}

std::vector<int> SuccessionChain::nextDeceasedChoices() const {
    return started() ? harzel::livingHeirs(result()) : std::vector<int>{};
}

std::vector<int> SuccessionChain::sameChoices(int line) const {
    if (!started() || !nextDeceased_) {
        return {};
    }
    return harzel::sameCandidates(result(), *nextDeceased_, line);
}

std::vector<int> SuccessionChain::residuaryChoices(int asabeClass) const {
    if (!started() || !nextDeceased_) {
        return {};
    }
    return harzel::residuaryCandidates(result(), *nextDeceased_, asabeClass);
}

std::optional<harzel::SuccessionRefusal>
SuccessionChain::addDeath(const Counts& counts, int asabeClass,
                          const std::vector<SamePerson>& same) {
    if (!started() || !nextDeceased_) {
        return harzel::refuseSuccession(harzel::SuccessionCode::badRef, problemCount() + 1,
                                        "deceased", harzel::successionText::badRef);
    }
    harzel::SuccessionProblemInput death = household(counts, asabeClass);
    death.deceased = harzel::personId(result(), *nextDeceased_);
    if (!same.empty()) {
        death.same.emplace();
        for (const SamePerson& link : same) {
            death.same->push_back({harzel::entryName(link.line, link.index),
                                   harzel::personId(result(), link.person)});
        }
    }
    std::vector<harzel::SuccessionProblemInput> problems = problems_;
    problems.push_back(std::move(death));
    std::optional<harzel::SuccessionRefusal> refusal = compose(std::move(problems));
    if (!refusal) {
        nextDeceased_.reset();
    }
    return refusal;
}

void SuccessionChain::undoLastDeath() {
    if (problems_.size() < 2) {
        return;
    }
    std::vector<harzel::SuccessionProblemInput> problems = problems_;
    problems.pop_back();
    // The deaths before the last were accepted together, so they still are.
    compose(std::move(problems));
    nextDeceased_.reset();
}

harzel::SuccessionInput SuccessionChain::input() const {
    harzel::SuccessionInput input;
    input.problems = problems_;
    return input;
}

std::optional<harzel::SuccessionRefusal>
SuccessionChain::compose(std::vector<harzel::SuccessionProblemInput> problems) {
    harzel::SuccessionInput input;
    input.problems = std::move(problems);
    harzel::SuccessionOutcome outcome = harzel::composeSuccession(input);
    if (!outcome.ok()) {
        return outcome.refusal();
    }
    problems_ = std::move(input.problems);
    outcome_.emplace(std::move(outcome));
    return std::nullopt;
}
