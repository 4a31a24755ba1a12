// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessiveRun.h"

#include "InputText.h"
#include "JsonOutput.h"
#include "KinOutput.h"
#include "Money.h"
#include "ShownText.h"
#include "SuccessiveOutput.h"
#include "harzel/InputFile.h"
#include "harzel/SuccessionChoices.h"

#include <istream>
#include <ostream>

namespace harzel::cli {
namespace {

// The refused exit code, as for a single case.
constexpr int refusedExitCode = 2;

} // namespace

std::optional<SuccessiveResult> runSuccessive(const SuccessiveCase& input, std::string& refusal) {
    if (!input.refusal.empty()) {
        refusal += input.refusal;
        return std::nullopt;
    }
    std::optional<EstateFigures> figures;
    if (input.estate) {
        figures.emplace();
        if (!readFiguresOrRefuse(*input.estate, input.deductions, *figures, refusal)) {
            return std::nullopt;
        }
    }
    std::optional<SuccessiveResult> answer(
        SuccessiveResult{composeSuccession(input.succession), {}, {}, false});
    SuccessiveResult& result = *answer;
    if (!result.outcome.ok()) {
        return answer;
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
    return answer;
}

int runSuccessiveCommand(const CommandLine& commandLine, std::istream& in, std::ostream& out,
                         std::ostream& err) {
    SuccessiveCase input =
        readSuccessive(readInputText(*commandLine.successive, in, familyFileLimit), false);
    input.estate = commandLine.input.estate;
    input.deductions = commandLine.input.deductions;
    std::string text;
    std::string amountRefusal;
    try {
        const std::optional<SuccessiveResult> answer = runSuccessive(input, amountRefusal);
        if (!answer) {
            amountRefusal += '.';
            if (commandLine.json) {
                appendJsonError(text, amountRefusal);
                out << text << '\n';
            }
            err << shownText(amountRefusal) << '\n';
            return refusedExitCode;
        }
        const SuccessiveResult& result = *answer;
        if (!result.outcome.ok()) {
            const SuccessionRefusal& refusal = result.outcome.refusal();
            if (commandLine.json) {
                appendSuccessionRefusalJson(text, refusal);
                out << text << '\n';
            }
            err << shownText(refusal.message) << ".\n";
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
    } catch (const CalculationError& error) { // counts too large to multiply
        if (commandLine.json) {
            appendJsonRefusal(text, error);
            out << text << '\n';
        }
        err << error.what() << ".\n";
        return refusedExitCode;
    }
}

void appendSuccessiveLine(std::string& out, std::string_view line, bool explainAll) {
    std::string refusal;
    const SuccessiveCase input = readSuccessive(line, true);
    std::optional<SuccessiveResult> result = runSuccessive(input, refusal);
    if (result) {
        result->explained = explainAll || input.explain;
    }
    if (!result) {
        refusal += '.';
        appendJsonError(out, refusal);
    } else if (result->outcome.ok()) {
        appendSuccessiveJson(out, *result);
    } else {
        appendSuccessionRefusalJson(out, result->outcome.refusal());
    }
}

} // namespace harzel::cli
