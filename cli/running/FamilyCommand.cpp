// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyCommand.h"

#include "FamilyJson.h"
#include "FamilyOutput.h"
#include "FamilyRun.h"
#include "InputText.h"
#include "JsonOutput.h"
#include "Money.h"
#include "ShownText.h"
#include "StreamError.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyText.h"
#include "harzel/InputFile.h"
#include "harzel/People.h"

#include <iostream>

namespace harzel::cli {
namespace {

constexpr int refusedExitCode = 2;

int refuse(std::ostream& out, const std::string& json, const std::string& message, bool asJson) {
    if (asJson) {
        out << json << '\n';
    }
    std::cerr << shownText(message) << '\n'; // it may name a person of the tree
    return refusedExitCode;
}

} // namespace

int runFamilyCommand(const CommandLine& commandLine, std::istream& in, std::ostream& out) {
    const std::string text = readInputText(*commandLine.family.file, in, familyFileLimit);
    std::optional<EstateFigures> figures;
    if (commandLine.input.estate) {
        try {
            figures = readFigures(*commandLine.input.estate, commandLine.input.deductions);
        } catch (const CalculationError& error) {
            const std::string message = std::string(error.what()) + ".";
            std::string json;
            appendJsonError(json, message);
            return refuse(out, json, message, commandLine.json);
        }
    }
    const statute::Refusable<statute::TreeValue> tree = readTreeValue(text);
    if (!tree) {
        std::string json;
        appendFamilyRefusalJson(json, tree.refusal());
        return refuse(out, json, familyRefusalMessage(tree.refusal()), commandLine.json);
    }
    // A document of persons may carry its estate and its school; the
    // command line's win.
    SchoolChoice school = commandLine.input.school;
    if (statute::isPeopleDocument(*tree)) {
        const statute::Refusable<statute::PeopleDocument> document =
            statute::readPeopleDocument(*tree);
        if (document && school == SchoolChoice{} && commandLine.family.law != FamilyLaw::medeni) {
            school = family::schoolOf(document->school);
        }
        if (!figures && document && document->estate) {
            try {
                figures =
                    readFigures(*document->estate, {document->funeral, document->debts,
                                                    document->bequest, document->heirsConsent});
            } catch (const CalculationError& error) {
                const std::string message = std::string(error.what()) + ".";
                std::string json;
                appendJsonError(json, message);
                return refuse(out, json, message, commandLine.json);
            }
        }
    }
    const FamilyResult result =
        divideFamily(*tree, commandLine.family.law, figures, !commandLine.json,
                     commandLine.json || commandLine.explain, school);
    if (result.refused) {
        return refuse(out, result.json, result.message, commandLine.json);
    }
    out << (commandLine.json ? result.json + '\n' : result.text);
    return 0;
}

} // namespace harzel::cli
