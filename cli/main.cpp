// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli: the division of an estate from the command line, one case or a
// batch of them.
#include "Batch.h"
#include "CaseRun.h"
#include "CommandLine.h"
#include "ExplanationOutput.h"
#include "FamilyCommand.h"
#include "GedcomCommand.h"
#include "HeldOutput.h"
#include "HeldRun.h"
#include "JsonOutput.h"
#include "KinOutput.h"
#include "SchoolOutput.h"
#include "SchoolsSideBySide.h"
#include "StreamError.h"
#include "SuccessiveRun.h"
#include "TextOutput.h"
#include "harzel/Errors.h"

#include <cerrno>
#include <iostream>

namespace {

// An entry or the estate that is refused: the message as the message box
// shows it, with its closing period.
constexpr int refusedExitCode = 2;
// The input could not be read or the output written (EX_IOERR).
constexpr int streamFailedExitCode = 74;

int refuse(const harzel::CalculationError& error, bool json) {
    if (json) {
        std::string out;
        harzel::cli::appendJsonRefusal(out, error);
        std::cout << out << '\n';
    }
    std::cerr << error.what() << ".\n";
    return refusedExitCode;
}

int refuse(harzel::cli::CaseRefusal& refusal, bool json) {
    refusal.message += '.';
    if (json) {
        std::string out;
        harzel::cli::appendJsonRefusal(out, refusal.code, refusal.message);
        std::cout << out << '\n';
    }
    std::cerr << refusal.message << '\n';
    return refusedExitCode;
}

// A case with an heir not yet known: what is paid now, what is kept back and
// every outcome.
int runHeldCase(const harzel::cli::CommandLine& commandLine) {
    using namespace harzel::cli;
    HeldCaseResult result;
    CaseRefusal refusal;
    if (!runHeldCaseOrRefuse(commandLine.input, result, refusal)) {
        return refuse(refusal, commandLine.json);
    }
    std::string out;
    if (commandLine.json) {
        appendHeldJson(out, result.division, result.amounts, result.deductionsGiven);
        out += '\n';
    } else {
        appendHeldText(out, result.division, result.amounts, result.deductionsGiven);
    }
    std::cout << out;
    return 0;
}

int runOneCase(const harzel::cli::CommandLine& commandLine) {
    using namespace harzel::cli;
    if (commandLine.input.uncertain) {
        return runHeldCase(commandLine);
    }
    harzel::CalculationState state;
    try {
        CaseResult result;
        CaseRefusal refusal;
        if (commandLine.input.allSchools) {
            std::string out;
            if (!appendSchoolsSideBySide(out, commandLine.input, commandLine.json,
                                         commandLine.explain, refusal)) {
                return refuse(refusal, commandLine.json);
            }
            std::cout << out;
            return 0;
        }
        if (!runCaseOrRefuse(state, commandLine.input, true, result, refusal)) {
            return refuse(refusal, commandLine.json);
        }
        std::string out;
        if (result.bySchool && commandLine.json) {
            appendSchoolJson(out, result);
            out += '\n';
        } else if (result.bySchool) {
            appendSchoolText(out, result, commandLine.explain);
        } else if (commandLine.json) {
            appendJson(out, result);
            out += '\n';
        } else {
            appendText(out, result);
            if (commandLine.explain && result.division.kin) {
                appendKinExplanationText(out, result.division);
            } else if (commandLine.explain) {
                appendExplanationText(out, result.explanation);
            }
        }
        std::cout << out;
        return 0;
    } catch (const harzel::CalculationError& error) { // counts too large to multiply
        return refuse(error, commandLine.json);
    }
}

int run(int argc, char** argv) {
    harzel::cli::CommandLine commandLine;
    if (const auto exitCode = harzel::cli::parseCommandLine(argc, argv, commandLine)) {
        return *exitCode;
    }
    if (commandLine.batch) {
        harzel::cli::runBatch(std::cin, std::cout, commandLine.explain);
        return 0;
    }
    if (commandLine.family.file) {
        return harzel::cli::runFamilyCommand(commandLine, std::cin, std::cout);
    }
    if (commandLine.gedcom) {
        return harzel::cli::runGedcomCommand(*commandLine.gedcom, commandLine.json, std::cin,
                                             std::cout, std::cerr);
    }
    if (commandLine.successive) {
        return harzel::cli::runSuccessiveCommand(commandLine, std::cin, std::cout, std::cerr);
    }
    return runOneCase(commandLine);
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        const int exitCode = run(argc, argv);
        // Whatever was printed, the help too, must have reached its reader.
        if (!std::cout.flush()) {
            harzel::cli::failStream("sonuçlar yazılamadı", errno);
        }
        return exitCode;
    } catch (const harzel::cli::StreamError& error) {
        std::cerr << "harzel-cli: " << error.what() << '\n';
        return streamFailedExitCode;
    }
}
