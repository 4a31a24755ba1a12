// SPDX-License-Identifier: GPL-3.0-or-later
// Where the time of harzel-cli --batch goes, measured inside one process on
// cases held in memory, so that reading standard input and writing standard
// output do not count:
//
//   harzel-batch-split cases.jsonl [rounds]
//
// Each round runs the lines four times, each time one step further: reading
// the lines; reading and calculating; then writing the report too; then the
// batch itself, every line answered as --batch answers it (family trees and
// successive deaths, refusals with their codes, no explanation unless a
// line asks for it) into memory. The differences between the runs are the
// steps' costs; the best of the rounds is printed.
#include "Batch.h"
#include "BatchLine.h"
#include "CaseRun.h"
#include "harzel/Errors.h"
#include "harzel/Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace harzel::cli;
using Clock = std::chrono::steady_clock;

enum class Steps { read, calculate, report };

// Counts what the batch writes, and keeps none of it.
class CountingBuffer : public std::streambuf {
public:
    std::size_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize size) override {
        count += static_cast<std::size_t>(size);
        return size;
    }
    int_type overflow(int_type c) override {
        ++count;
        return traits_type::not_eof(c);
    }
};

// The batch as --batch runs it, from the lines held in memory.
double runWholeBatch(const std::string& text, std::size_t& sink) {
    std::istringstream in(text);
    CountingBuffer counted;
    std::ostream out(&counted);
    const auto start = Clock::now();
    runBatch(in, out, false);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    sink += counted.count;
    return seconds;
}

// Runs every line through the steps up to `last`; returns the seconds taken.
// A line is explained only when it asks, as --batch without --explain does.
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
            if (!reader.read(line, input) || last == Steps::read) {
                continue;
            }
            if (runCaseOrRefuse(state, input, input.explain, result, refusal) &&
                last == Steps::report && result.outcome == harzel::Outcome::settled) {
                harzel::appendReport(out, result.division);
            }
        } catch (const harzel::CalculationError&) { // as --batch, refused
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
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    double best[4] = {1e9, 1e9, 1e9, 1e9};
    std::size_t sink = 0;
    std::size_t written = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int steps = 0; steps < 3; ++steps) {
            best[steps] = std::min(best[steps], run(lines, static_cast<Steps>(steps), sink));
        }
        best[3] = std::min(best[3], runWholeBatch(text, written));
    }
    std::printf("%zu lines, best of %d rounds (%zu bytes of reports, %zu written as --batch "
                "writes them)\n",
                lines.size(), rounds, sink / static_cast<std::size_t>(rounds),
                written / static_cast<std::size_t>(rounds));
    std::printf("  reading the lines   %.3f s\n", best[0]);
    std::printf("  the engine          %.3f s\n", best[1] - best[0]);
    std::printf("  the report          %.3f s\n", best[2] - best[1]);
    std::printf("  writing the JSON    %.3f s (the report aside)\n", best[3] - best[2]);
    std::printf("  all together        %.3f s: %.0f cases a second\n", best[3],
                static_cast<double>(lines.size()) / best[3]);
    return 0;
}
