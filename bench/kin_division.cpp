// SPDX-License-Identifier: GPL-3.0-or-later
// The division among the distant kindred at its deepest: twelve lines of
// great-great-great-great-grandchildren through a daughter, six links each,
// so that Imam Muhammad's method splits at every generation where the sexes
// differ. Part of division_benchmark.
#include "harzel/KinDivision.h"
#include "harzel/Report.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Builds one fixed set of heirs, 22 persons in twelve lines, and times its division by two
// methods, first alone and then with the report text. The two cases differ in nothing but the
// method, so their times can be compared directly. They are built on the first call, which both
// benchmarks make before their timed loop, and are handed out by reference.
const harzel::KinCase& sixGenerations(harzel::KinMethod method) {
    // All twelve paths share the first link and part from the second on: four lines with 7 persons
    // go on through a son, eight lines with 15 persons through a daughter.
    static const std::vector<harzel::KinEntry> entries = {
        {"daughter.son.son.son.son.son", "1"},
        {"daughter.son.son.daughter.son.daughter", "2"},
        {"daughter.son.daughter.son.daughter.son", "3"},
        {"daughter.son.daughter.daughter.daughter.daughter", "1"},
        {"daughter.daughter.son.son.daughter.son", "2"},
        {"daughter.daughter.son.daughter.son.son", "1"},
        {"daughter.daughter.son.daughter.daughter.daughter", "3"},
        {"daughter.daughter.daughter.son.son.son", "2"},
        {"daughter.daughter.daughter.son.daughter.daughter", "1"},
        {"daughter.daughter.daughter.daughter.son.son", "2"},
        {"daughter.daughter.daughter.daughter.son.daughter", "3"},
        {"daughter.daughter.daughter.daughter.daughter.daughter", "1"},
    };
    // The entries must be declared above the two cases, because function statics are initialized
    // in the order in which control reaches them.
    static const harzel::KinCase muhammad{{1, 0}, entries, harzel::KinMethod::muhammad};
    static const harzel::KinCase abuYusuf{{1, 0}, entries, harzel::KinMethod::abuYusuf};
    // A method other than muhammad gets the abuYusuf case.
    return method == harzel::KinMethod::muhammad ? muhammad : abuYusuf;
}

void kinDivision(benchmark::State& loop, harzel::KinMethod method) {
    const harzel::KinCase& kinCase = sixGenerations(method);
    for (auto _ : loop) {
        const harzel::Division division = harzel::divideDistantKindred(kinCase);
        // The division is made anew in each iteration, and using its denominator keeps the
        // compiler from removing the work.
        benchmark::DoNotOptimize(division.denominator);
    }
    loop.SetItemsProcessed(loop.iterations());
}
BENCHMARK_CAPTURE(kinDivision, sixGenerationsMuhammad, harzel::KinMethod::muhammad);
BENCHMARK_CAPTURE(kinDivision, sixGenerationsAbuYusuf, harzel::KinMethod::abuYusuf);

// Does the same division as kinDivision and then writes it out, so the difference between the two
// times for one method is the cost of the report.
void kinDivisionWithReport(benchmark::State& loop, harzel::KinMethod method) {
    const harzel::KinCase& kinCase = sixGenerations(method);
    std::string report;
    for (auto _ : loop) {
        // The buffer keeps its memory between iterations, so its growth burdens only the first
        // ones.
        report.clear();
        harzel::appendReport(report, harzel::divideDistantKindred(kinCase));
        benchmark::DoNotOptimize(report.data());
    }
    loop.SetItemsProcessed(loop.iterations());
}
BENCHMARK_CAPTURE(kinDivisionWithReport, sixGenerationsMuhammad, harzel::KinMethod::muhammad);
BENCHMARK_CAPTURE(kinDivisionWithReport, sixGenerationsAbuYusuf, harzel::KinMethod::abuYusuf);

} // namespace
