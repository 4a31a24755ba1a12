// SPDX-License-Identifier: GPL-3.0-or-later
// How fast successive deaths are combined: a chain of 10 deaths of 20 persons
// each, once with new persons in every household and once with the brothers
// and sisters of the first household inheriting again from each other.
#include "harzel/Succession.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace {

void setCount(harzel::SuccessionProblemInput& problem, std::string_view key, int count) {
    problem.counts[static_cast<std::size_t>(harzel::successionLineIndex(key))] = {count, true};
}

// Ten sons and ten daughters; then each son of the last household dies
// leaving ten sons and ten daughters of his own.
harzel::SuccessionInput newHouseholds() {
    harzel::SuccessionInput input;
    for (int k = 1; k <= harzel::mostProblems; ++k) {
        harzel::SuccessionProblemInput& problem = input.problems.emplace_back();
        setCount(problem, "sons", 10);
        setCount(problem, "daughters", 10);
        if (k > 1) {
            problem.deceased = std::to_string(k - 1) + ".sons.1";
        }
    }
    return input;
}

// Eleven sons and nine daughters; then nine of the sons die in turn, each
// leaving his living brothers and sisters, every one of them linked to his
// entry in the first household.
harzel::SuccessionInput siblingsInheritingFromEachOther() {
    harzel::SuccessionInput input;
    harzel::SuccessionProblemInput& first = input.problems.emplace_back();
    setCount(first, "sons", 11);
    setCount(first, "daughters", 9);
    for (int dead = 1; dead < harzel::mostProblems; ++dead) {
        harzel::SuccessionProblemInput& problem = input.problems.emplace_back();
        problem.deceased = "1.sons." + std::to_string(dead);
        setCount(problem, "fullBrothers", 11 - dead);
        setCount(problem, "fullSisters", 9);
        problem.same.emplace();
        for (int i = 1; i <= 11 - dead; ++i) {
            problem.same->push_back(
                {"fullBrothers." + std::to_string(i), "1.sons." + std::to_string(dead + i)});
        }
        for (int i = 1; i <= 9; ++i) {
            problem.same->push_back(
                {"fullSisters." + std::to_string(i), "1.daughters." + std::to_string(i)});
        }
    }
    return input;
}

void successionChain(benchmark::State& loop, const harzel::SuccessionInput& input) {
    if (!harzel::composeSuccession(input).ok()) {
        throw std::logic_error("the benchmark's chain is refused");
    }
    for (auto _ : loop) {
        harzel::SuccessionOutcome outcome = harzel::composeSuccession(input);
        benchmark::DoNotOptimize(outcome);
    }
}

BENCHMARK_CAPTURE(successionChain, tenDeathsOfTwentyNewPersons, newHouseholds());
BENCHMARK_CAPTURE(successionChain, tenDeathsOfLinkedSiblings, siblingsInheritingFromEachOther());

} // namespace
