// SPDX-License-Identifier: GPL-3.0-or-later
// Runs harzel-cli as a separate process with given arguments and standard
// input, and collects what it writes and how it ends.
#pragma once

#include <string>
#include <vector>

namespace harzel::cli::test {

struct ProgramRun {
    std::string out;
    std::string err;
    int exitCode = -1; // -1: ended by a signal
    int signal = 0;    // the signal that ended it, if one did
};

// Where standard output goes, when not to a file that the run collects.
enum class Output {
    collected,
    fullDisk,                  // /dev/full
    closed,                    // no descriptor 1 at all
    brokenPipe,                // a pipe nobody reads, SIGPIPE as by default
    brokenPipeIgnoringSigpipe, // the same, started with SIGPIPE ignored
};

struct Plumbing {
    std::string inputPath; // read in place of the input text when not empty
    Output output = Output::collected;
    bool inputClosed = false; // no descriptor 0 at all
};

ProgramRun runCli(const std::vector<std::string>& arguments, const std::string& input = {},
                  const Plumbing& plumbing = {});

} // namespace harzel::cli::test
