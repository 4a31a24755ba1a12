// Runs harzel-cli as a separate process with given arguments and standard
// input, and collects what it writes and how it ends.
#pragma once

#include <string>
#include <vector>

namespace harzel::cli::test {

struct ProgramRun {
    std::string out;
    std::string err;
    int exitCode = -1;
};

ProgramRun runCli(const std::vector<std::string>& arguments, const std::string& input = {});

} // namespace harzel::cli::test
