// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinOutput.h"

#include "JsonOutput.h"
#include "JsonText.h"
#include "harzel/KinDivision.h"
#include "harzel/Report.h"

namespace harzel::cli {
namespace {

void appendSpouse(std::string& out, const CaseResult& result) {
    const DivisionLine* line = kinSpouseLine(result.division);
    if (line == nullptr) {
        out += "null";
        return;
    }
    out += "{\"label\":";
    appendJsonString(out, line->label);
    out += ",\"count\":";
    appendJsonNumber(out, line->count);
    out += ",\"share\":";
    appendJsonNumber(out, line->share);
    appendLineAmountJson(out, result, 0);
    out += '}';
}

void appendKinLines(std::string& out, const CaseResult& result) {
    const std::span<const DivisionLine> lines = kinLines(result.division);
    const std::size_t first = result.division.lines().size() - lines.size();
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        out += i == 0 ? "{\"path\":" : ",{\"path\":";
        appendJsonString(out, kinPathKey(line.heirs.kin));
        out += ",\"label\":";
        appendJsonString(out, line.label);
        out += ",\"class\":";
        appendJsonNumber(out, line.kinClass.number);
        out += ",\"count\":";
        appendJsonNumber(out, line.count);
        out += ",\"share\":";
        appendJsonNumber(out, line.share);
        out += ",\"reason\":";
        appendJsonStringOrNull(out, kinReasonCode(line.kinReason));
        appendLineAmountJson(out, result, first + i);
        out += '}';
    }
    out += ']';
}

void appendExplanation(std::string& out, const Division& division) {
    out += ",\"explanation\":[";
    const char* separator = "";
    for (const DivisionLine& line : division.lines()) {
        out += separator;
        out += "{\"label\":";
        appendJsonString(out, line.label);
        out += ",\"path\":";
        if (line.heirs.kin.empty()) {
            out += "null";
        } else {
            appendJsonString(out, kinPathKey(line.heirs.kin));
        }
        out += ",\"text\":";
        appendJsonString(out, kinLineSentence(division, line));
        out += '}';
        separator = ",";
    }
    out += "],\"notes\":[{\"note\":";
    const KinOutcome outcome = division.kin->outcome;
    appendJsonString(out,
                     outcome == KinOutcome::division ? "distantKindred" : kinOutcomeKey(outcome));
    out += ",\"text\":";
    appendJsonString(out, kinCaseNote(division));
    out += "}]";
}

} // namespace

void appendKinJson(std::string& out, const CaseResult& result) {
    const Division& division = result.division;
    out += "{\"outcome\":\"distantKindred\",\"message\":";
    appendJsonString(out, distantKindredGreeting);
    out += ",\"distantKindred\":{\"result\":";
    appendJsonString(out, kinOutcomeKey(division.kin->outcome));
    out += ",\"method\":";
    appendJsonString(out, kinMethodKey(division.kin->method));
    out += ",\"denominator\":";
    appendJsonNumber(out, division.denominator);
    out += ",\"spouse\":";
    appendSpouse(out, result);
    out += ",\"kin\":";
    appendKinLines(out, result);
    out += ",\"report\":";
    appendReportJson(out, division);
    out += '}';
    appendAmountsJson(out, result);
    if (result.explained) {
        appendExplanation(out, division);
    }
    out += '}';
}

void appendKinJsonError(std::string& out, std::string_view code, std::string_view message) {
    out += "{\"outcome\":\"error\",\"code\":";
    appendJsonString(out, code);
    out += ",\"message\":\"";
    appendUserText(out, message);
    out += "\"}";
}

void appendJsonRefusal(std::string& out, const CalculationError& error) {
    const std::string message = std::string(error.what()) + ".";
    const auto* kinRefusal = dynamic_cast<const KinRefusedError*>(&error);
    appendJsonRefusal(out, kinRefusal ? kinRefusal->code() : std::string_view(), message);
}

} // namespace harzel::cli
