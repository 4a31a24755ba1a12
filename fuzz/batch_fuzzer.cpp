// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of arbitrary lines, as harzel-cli --batch reads them from a user's
// file: no input may crash or hang it, every input line gets exactly one
// result line, and every result line is a JSON object with an outcome. Every
// line also reads alike with the plain-shape shortcut and with the JSON
// parser alone: the same case, or the same refusal.
#include "Batch.h"
#include "BatchLine.h"
#include "CaseInputText.h"

#include <algorithm>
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

// The line read with the shortcut and by the parser alone: whether it is a
// case, the refusal if not, and as much of the case as was read.
void checkReadingsAgree(harzel::cli::BatchLineReader& reader, std::string_view line) {
    using harzel::cli::caseInputText;
    harzel::cli::CaseInput input;
    const bool isCase = reader.read(line, input);
    const std::string shortcut = std::string(isCase ? "" : reader.refusal()) + caseInputText(input);
    const bool parsedCase = reader.readByParser(line, input);
    const std::string parsed =
        std::string(parsedCase ? "" : reader.refusal()) + caseInputText(input);
    if (isCase != parsedCase || shortcut != parsed) {
        fail("the shortcut reads the line otherwise than the parser: " + shortcut + " / " + parsed,
             line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    harzel::cli::BatchLineReader reader;
    for (std::string_view rest = input; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        checkReadingsAgree(reader, rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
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
