// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolOutput.h"

#include "EstateOutput.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "harzel/HeirClasses.h"
#include "harzel/SchoolExplanation.h"
#include "harzel/SchoolReport.h"

namespace harzel::cli {
namespace {

void appendLinesJson(std::string& out, const CaseResult& result, bool residuary) {
    const Division& division = result.division;
    out += '[';
    const char* separator = "";
    const auto lines = division.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        if (line.residuary != residuary) {
            continue;
        }
        out += separator;
        out += "{\"label\":";
        appendJsonString(out, line.label);
        if (!line.heirs.kin.empty()) {
            out += ",\"path\":";
            appendJsonString(out, kinPathKey(line.heirs.kin));
        }
        out += ",\"count\":";
        appendJsonNumber(out, line.count);
        out += ",\"share\":";
        appendJsonNumber(out, line.share);
        appendLineAmountJson(out, result, i);
        out += '}';
        separator = ",";
    }
    out += ']';
}

template <typename Compose> void appendJsonSentence(std::string& out, Compose&& compose) {
    std::string text;
    compose(text);
    appendJsonString(out, text);
}

void appendExplanationJson(std::string& out, const CaseResult& result) {
    out += ",\"explanation\":[";
    const char* separator = "";
    if (result.division.kin) {
        for (const DivisionLine& line : result.division.lines()) {
            out += separator;
            out += "{\"label\":";
            appendJsonString(out, line.label);
            out += ",\"text\":";
            appendJsonSentence(
                out, [&](std::string& text) { appendKinSentence(text, result.school, line); });
            out += '}';
            separator = ",";
        }
    } else {
        for (const ExplanationRecord& record : result.explanation.records()) {
            const SchoolNote* note = schoolNoteOf(record, result.school);
            out += separator;
            out += "{\"class\":";
            appendJsonCode(out, record.heirName);
            out += ",\"count\":";
            appendJsonNumber(out, record.count);
            out += ",\"rule\":";
            appendJsonCodeOrNull(out, note ? schoolPointCode(note->point) : std::string_view{});
            out += ",\"text\":";
            appendJsonSentence(out, [&](std::string& text) {
                appendSchoolExplanationText(text, record, result.school);
            });
            out += '}';
            separator = ",";
        }
    }
    out += "],\"notes\":[";
    separator = "";
    if (!result.division.kin) {
        for (const CaseNote& note : result.explanation.notes()) {
            out += separator;
            out += "{\"note\":";
            appendJsonCode(out, noteCode(note.kind));
            out += ",\"text\":";
            appendJsonSentence(out, [&](std::string& text) { appendNoteText(text, note); });
            out += '}';
            separator = ",";
        }
    }
    if (const std::string treasury = treasuryNoteText(result.school); !treasury.empty()) {
        out += separator;
        out += "{\"note\":\"treasury\",\"text\":";
        appendJsonString(out, treasury);
        out += '}';
    }
    out += ']';
}

} // namespace

void appendSchoolText(std::string& out, const CaseResult& result, bool explain) {
    if (result.amounts && result.deductionsGiven) {
        appendEstateText(out, *result.amounts);
    }
    appendSchoolReport(out, result.school, result.explanation, explain, "\n",
                       result.amounts ? &*result.amounts : nullptr);
}

void appendSchoolJson(std::string& out, const CaseResult& result) {
    const Division& division = result.division;
    out += "{\"outcome\":";
    out += division.kin ? "\"distantKindred\"" : "\"settled\"";
    out += ",\"school\":";
    appendJsonCode(out, schoolCode(result.school.choice.school));
    out += ",\"classical\":";
    out += treasuryView(result.school.choice) ? "true" : "false";
    out += ",\"denominator\":";
    appendJsonNumber(out, division.denominator);
    if (division.kin) {
        out += ",\"kin\":";
        appendLinesJson(out, result, false);
    } else {
        out += ",\"sharers\":";
        appendLinesJson(out, result, false);
        out += ",\"residuaries\":";
        appendLinesJson(out, result, true);
        out += ",\"awl\":";
        if (division.awlApplied) {
            out += "{\"before\":";
            appendJsonNumber(out, division.denominatorBeforeAwl);
            out += ",\"after\":";
            appendJsonNumber(out, division.denominator);
            out += '}';
        } else {
            out += "null";
        }
        out += ",\"radd\":";
        out += division.raddApplied ? "true" : "false";
    }
    out += ",\"treasury\":";
    appendJsonNumber(out, result.school.treasuryShare);
    if (result.amounts) {
        // The treasury's part in money beside its share, then what every
        // case with an estate gives.
        out += ",\"treasuryAmount\":";
        appendJsonAmount(out, result.amounts->treasury);
        out += ",\"remainder\":";
        appendJsonAmount(out, result.amounts->remainder);
        if (result.deductionsGiven) {
            appendEstateJson(out, *result.amounts);
        }
    }
    if (result.explained) {
        appendExplanationJson(out, result);
    }
    out += '}';
}

} // namespace harzel::cli
