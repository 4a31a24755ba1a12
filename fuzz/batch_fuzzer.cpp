// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of arbitrary lines, as harzel-cli --batch reads them from a user's
// file: no input may crash or hang it, every input line gets exactly one
// result line, and every result line is a JSON object with an outcome.
#include "Batch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const std::string& what, std::string_view line) {
    std::cerr << what << ": " << line << '\n';
    std::abort();
}

// std::getline's count of lines: a last line without a newline counts too.
std::size_t countLines(std::string_view text) {
    std::size_t lines = 0;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    harzel::cli::runBatch(in, out);

    const std::string results = out.str();
    if (countLines(results) != countLines(input)) {
        fail("lines in and results out differ", input);
    }
    std::istringstream resultLines(results);
    for (std::string line; std::getline(resultLines, line);) {
        const auto result = nlohmann::json::parse(line, nullptr, false);
        if (result.is_discarded() || !result.is_object() || !result.contains("outcome")) {
            fail("a result that is not a JSON object with an outcome", line);
        }
    }
    return 0;
}
