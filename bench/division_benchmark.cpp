// SPDX-License-Identifier: GPL-3.0-or-later
// How fast one division is, with and without its report text, over a fixed
// mix of households such as users type, and for the hardest single inputs.
#include "harzel/Calculation.h"
#include "harzel/Errors.h"
#include "harzel/Explanation.h"
#include "harzel/Report.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Household = std::vector<std::pair<std::string_view, std::string>>;

// Starts from the empty entries and overwrites the classes named, so a household lists only the
// heirs it has. Each name must be one that heirClassIndex knows, since its result is used as an
// index without a check.
harzel::HeirEntries entriesOf(const Household& household) {
    harzel::HeirEntries entries = harzel::emptyEntries();
    for (const auto& [countName, text] : household) {
        entries[static_cast<std::size_t>(harzel::heirClassIndex(countName))] = text;
    }
    return entries;
}

// The lambda runs on the first call only. Later calls return the same vector, so turning names
// into entries does not weigh on each iteration.
const std::vector<harzel::HeirEntries>& realisticMix() {
    static const std::vector<harzel::HeirEntries> mix = [] {
        const Household households[] = {
            {{"wives", "1"}, {"sons", "2"}, {"daughters", "1"}, {"father", "1"}, {"mother", "1"}},
            {{"husband", "1"}, {"daughters", "2"}, {"mother", "1"}},
            {{"wives", "1"}, {"mother", "1"}, {"father", "1"}},
            {{"husband", "1"}, {"fullSisters", "1"}, {"mother", "1"}},
            {{"daughters", "2"}, {"mother", "1"}},
            {{"wives", "3"},
             {"maternalSiblings", "5"},
             {"mothersMother", "1"},
             {"fathersMother", "1"}},
            {{"sons", "3"}, {"daughters", "4"}, {"wives", "2"}},
            {{"daughters", "1"}, {"sonsDaughters", "2"}, {"fullBrothers", "1"}, {"wives", "1"}},
            {{"fullBrothers", "2"}, {"fullSisters", "3"}, {"mother", "1"}, {"husband", "1"}},
            {{"fathersFather", "1"},
             {"daughters", "1"},
             {"fathersMother", "1"},
             {"mothersMother", "1"}},
        };
        std::vector<harzel::HeirEntries> entries;
        for (const Household& household : households) {
            entries.push_back(entriesOf(household));
        }
        return entries;
    }();
    return mix;
}

// The mix divided in turn, one household per iteration, over one calculation
// state: the set-up every benchmark of the mix shares.
class HouseholdMix : public benchmark::Fixture {
protected:
    // Divides the next household of the mix and returns its settled state.
    const harzel::CalculationState& divideNext() {
        const auto& mix = realisticMix();
        harzel::calculate(state_, mix[next_]);
        // The index runs from 0 to 9 over the ten households and then returns to 0, so it stays
        // within the mix however many iterations the library chooses.
        next_ = next_ + 1 == mix.size() ? 0 : next_ + 1;
        return state_;
    }

private:
    // One state serves all iterations: calculate gets it as the previous household left it. The
    // reference divideNext returns therefore shows the new household after the next call.
    harzel::CalculationState state_;
    std::size_t next_ = 0;
};

BENCHMARK_F(HouseholdMix, divisionWithoutReport)(benchmark::State& loop) {
    for (auto _ : loop) {
        // Handing over one figure of the result keeps the compiler from dropping the division as
        // unused.
        benchmark::DoNotOptimize(divideNext().shareDenominator);
    }
    loop.SetItemsProcessed(loop.iterations());
}

BENCHMARK_F(HouseholdMix, divisionWithReport)(benchmark::State& loop) {
    std::string report;
    for (auto _ : loop) {
        // Clearing keeps the string's memory, so once it has grown to the longest report, the loop
        // measures writing the text rather than growing the buffer.
        report.clear();
        harzel::appendReport(report, harzel::divisionOf(divideNext()));
        benchmark::DoNotOptimize(report.data());
    }
    loop.SetItemsProcessed(loop.iterations());
}

// What asking for the explanation adds: its records alone, then every
// sentence and note as well.
BENCHMARK_F(HouseholdMix, divisionWithExplanationRecords)(benchmark::State& loop) {
    for (auto _ : loop) {
        // The explanation is built anew from the settled state in each iteration, so making and
        // destroying it both count. The time above divisionWithoutReport is what explain costs.
        const harzel::Explanation explanation = harzel::explain(divideNext());
        benchmark::DoNotOptimize(explanation.recordCount);
    }
    loop.SetItemsProcessed(loop.iterations());
}

BENCHMARK_F(HouseholdMix, divisionWithExplanationText)(benchmark::State& loop) {
    for (auto _ : loop) {
        const harzel::Explanation explanation = harzel::explain(divideNext());
        for (const harzel::ExplanationRecord& record : explanation.records()) {
            // Each sentence is a string of its own, so its allocation is part of the time, unlike
            // the reused buffer of divisionWithReport.
            std::string text = harzel::explanationText(record);
            benchmark::DoNotOptimize(text.data());
        }
        for (const harzel::CaseNote& note : explanation.notes()) {
            std::string text = harzel::noteText(note);
            benchmark::DoNotOptimize(text.data());
        }
    }
    loop.SetItemsProcessed(loop.iterations());
}

// The hardest inputs: the largest counts, which either settle or are refused.
void hardestInput(benchmark::State& loop, harzel::HeirEntries entries) {
    harzel::CalculationState state;
    for (auto _ : loop) {
        // The try stands inside the loop so that a refused input does not end the benchmark. For
        // such an input the time measured is that of reaching the refusal, throwing and catching.
        try {
            harzel::calculate(state, entries, {"2147483647", 20});
            std::string report = harzel::reportText(harzel::divisionOf(state));
            benchmark::DoNotOptimize(report.data());
        } catch (const harzel::CalculationError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}

// Every class gets the same text, the husband and the wives alike. Since fill overwrites all
// entries, emptyEntries is not needed first.
harzel::HeirEntries everyCount(const std::string& text) {
    harzel::HeirEntries entries;
    entries.fill(text);
    return entries;
}

BENCHMARK_CAPTURE(hardestInput, everyCountLargest, everyCount("2147483647"));
BENCHMARK_CAPTURE(hardestInput, everyCountOneDaughtersLargest, [] {
    harzel::HeirEntries entries = everyCount("1");
    // This index is a position in the order of heirClasses, not a name looked up as in entriesOf,
    // so it must follow any change of that order.
    entries[1] = "2147483647";
    return entries;
}());
// Each class gets 4,107 characters: 4,096 blanks, a plus sign and ten digits.
BENCHMARK_CAPTURE(hardestInput, longestTexts, everyCount(std::string(4096, ' ') + "+0000000001"));
// Hexadecimal 7FFFFFFF is 2147483647, the number everyCountLargest gives to every class; here one
// class has it and the others stay empty.
BENCHMARK_CAPTURE(hardestInput, largestSettlingResidue, entriesOf({{"sons", "$7FFFFFFF"}}));

} // namespace
