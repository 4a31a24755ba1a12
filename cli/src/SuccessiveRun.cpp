// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessiveRun.h"

#include "KinOutput.h"
#include "Money.h"
#include "StreamError.h"
#include "SuccessiveOutput.h"
#include "harzel/SuccessionChoices.h"

#include <cerrno>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace harzel::cli {
namespace {

// The refused exit code, as for a single case.
constexpr int refusedExitCode = 2;

std::string readAll(std::istream& in, const std::string& name) {
    std::ostringstream text;
    // An empty input sets a failure flag on text only, not on in, so it comes back as an empty
    // string and is left for the JSON reader to judge.
    text << in.rdbuf();
    if (in.bad()) {
        failStream(std::string("cannot read ").append(name), errno);
    }
    // Calling str() on the moved stream hands over its buffer instead of copying the whole input.
    return std::move(text).str();
}

std::string readInput(const std::string& path, std::istream& in) {
    if (path == "-") {
        return readAll(in, "the standard input");
    }
    // Binary mode keeps the platform from translating line ends, so the reader gets the file's
    // bytes as they are.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        failStream(std::string("cannot read ").append(path), errno);
    }
    return readAll(file, path);
}

} // namespace

SuccessiveResult runSuccessive(const SuccessiveCase& input) {
    std::optional<EstateFigures> figures;
    if (input.estate) {
        figures = readFigures(*input.estate, input.deductions);
    }
    SuccessiveResult result{composeSuccession(input.succession), {}, {}, false};
    if (!result.outcome.ok()) {
        return result;
    }
    const SuccessionResult& table = result.outcome.result();
    result.heirs = livingHeirs(table);
    std::vector<LineShare> shares;
    for (const int p : result.heirs) {
        shares.push_back({1, table.reducedAmount(p)});
    }
    if (figures) {
        result.amounts = settleEstate(*figures, shares, table.reducedBase());
        result.deductionsGiven = input.deductions.given();
    }
    return result;
}

int runSuccessiveCommand(const CommandLine& commandLine, std::istream& in, std::ostream& out,
                         std::ostream& err) {
    SuccessiveCase input = readSuccessive(readInput(*commandLine.successive, in), false);
    input.estate = commandLine.input.estate;
    input.deductions = commandLine.input.deductions;
    std::string text;
    try {
        const SuccessiveResult result = runSuccessive(input);
        if (!result.outcome.ok()) {
            const SuccessionRefusal& refusal = result.outcome.refusal();
            if (commandLine.json) {
                appendSuccessionRefusalJson(text, refusal);
                out << text << '\n';
            }
            err << refusal.message << ".\n";
            return refusedExitCode;
        }
        if (commandLine.json) {
            appendSuccessiveJson(text, result);
            text += '\n';
        } else {
            appendSuccessiveText(text, result, commandLine.explain);
        }
        out << text;
        return 0;
    } catch (const CalculationError& error) { // an amount that cannot be read
        if (commandLine.json) {
            appendJsonRefusal(text, error);
            out << text << '\n';
        }
        err << error.what() << ".\n";
        return refusedExitCode;
    }
}

void appendSuccessiveLine(std::string& out, std::string_view line) {
    const SuccessiveResult result = runSuccessive(readSuccessive(line, true));
    if (result.outcome.ok()) {
        appendSuccessiveJson(out, result);
    } else {
        appendSuccessionRefusalJson(out, result.outcome.refusal());
    }
}

} // namespace harzel::cli
