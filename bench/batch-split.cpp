// SPDX-License-Identifier: GPL-3.0-or-later
// Where the time of harzel-cli --batch goes, measured inside one process on
// cases held in memory, so that reading standard input and writing standard
// output do not count:
//
//   harzel-batch-split cases.jsonl [rounds]
//
// Each round runs the lines four times, each time one step further: reading
// the lines; reading and calculating; then writing the report too; then
// writing the whole JSON result. The differences between the runs are the
// steps' costs; the best of the rounds is printed.
#include "BatchLine.h"
#include "CaseRun.h"
#include "JsonOutput.h"
#include "harzel/Errors.h"
#include "harzel/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace harzel::cli;
using Clock = std::chrono::steady_clock;

enum class Steps { read, calculate, report, json };

// Runs every line through the steps up to `last`; returns the seconds taken.
double run(const std::vector<std::string>& lines, Steps last, std::size_t& sink) {
    BatchLineReader reader;
    harzel::CalculationState state;
    CaseInput input;
    CaseResult result;
    CaseRefusal refusal;
    std::string out;
    out.reserve(1 << 17);
    const auto start = Clock::now();
    for (const std::string& line : lines) {
        try {
            if (!reader.read(line, input)) {
                if (last == Steps::json) {
                    appendJsonError(out, std::string(reader.refusal()) + ".");
                    out += '\n';
                }
                continue;
            }
            if (last == Steps::read) {
                continue;
            }
            if (!runCaseOrRefuse(state, input, true, result, refusal)) {
                if (last == Steps::json) {
                    appendJsonError(out, refusal.message + ".");
                    out += '\n';
                }
                continue;
            }
            if (last == Steps::report) {
                if (result.outcome == harzel::Outcome::settled) {
                    harzel::appendReport(out, result.division);
                }
            } else if (last == Steps::json) {
                appendJson(out, result);
                out += '\n';
            }
        } catch (const harzel::CalculationError& error) {
            if (last == Steps::json) {
                appendJsonError(out, std::string(error.what()) + ".");
                out += '\n';
            }
        }
        if (out.size() >= (1 << 16)) {
            sink += out.size();
            out.clear();
        }
    }
    sink += out.size();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: harzel-batch-split cases.jsonl [rounds]\n";
        return 64;
    }
    const int rounds = argc > 2 ? std::max(1, std::stoi(argv[2])) : 3;
    std::ifstream file(argv[1]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(std::move(line));
    }
    double best[4] = {1e9, 1e9, 1e9, 1e9};
    std::size_t sink = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int steps = 0; steps < 4; ++steps) {
            best[steps] = std::min(best[steps], run(lines, static_cast<Steps>(steps), sink));
        }
    }
    std::printf("%zu lines, best of %d rounds (%zu bytes written)\n", lines.size(), rounds,
                sink / static_cast<std::size_t>(rounds));
    std::printf("  reading the lines   %.3f s\n", best[0]);
    std::printf("  the engine          %.3f s\n", best[1] - best[0]);
    std::printf("  the report          %.3f s\n", best[2] - best[1]);
    std::printf("  writing the JSON    %.3f s (the report aside)\n", best[3] - best[2]);
    std::printf("  all together        %.3f s: %.0f cases a second\n", best[3],
                static_cast<double>(lines.size()) / best[3]);
    return 0;
}
