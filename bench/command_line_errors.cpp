// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's error path with N arguments that each hold a control
// character: the options library lists them all, and every one is shown
// escaped. The time per argument must stay flat as N grows (1,000 to 16,000).
#include "CommandLine.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void errorWithManyControlArguments(benchmark::State& loop) {
    const auto count = static_cast<int>(loop.range(0));
    std::vector<std::string> texts = {"harzel-cli", "--sons", "1"};
    for (int i = 0; i < count; ++i) {
        std::string text = "\x01";
        texts.push_back(text.append(std::to_string(i)));
    }
    std::vector<const char*> argv;
    for (const std::string& text : texts) {
        argv.push_back(text.c_str());
    }
    // The message goes to the standard error; here it is kept aside.
    std::ostringstream aside;
    std::streambuf* const errorBuffer = std::cerr.rdbuf(aside.rdbuf());
    for (auto _ : loop) {
        harzel::cli::CommandLine commandLine;
        benchmark::DoNotOptimize(
            harzel::cli::parseCommandLine(static_cast<int>(argv.size()), argv.data(), commandLine));
        aside.str({});
    }
    std::cerr.rdbuf(errorBuffer);
    loop.SetItemsProcessed(loop.iterations() * count);
}

BENCHMARK(errorWithManyControlArguments)->Arg(1000)->Arg(4000)->Arg(16000);

} // namespace
