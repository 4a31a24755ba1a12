// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolOutput.h"

#include "JsonText.h"
#include "harzel/HeirClasses.h"
#include "harzel/Report.h"
#include "harzel/SchoolExplanation.h"

namespace harzel::cli {
namespace {

constexpr std::string_view tenzilSource =
    "İbn Kudâme, el-Muğnî; Nevevî, Ravdatü't-Tâlibîn (esah görüş); Mevâhibü'l-Celîl";

} // namespace

void appendSchoolHeading(std::string& out, SchoolChoice choice) {
    out += "Mezhep: ";
    out += schoolCaption(choice.school);
    if (treasuryView(choice)) {
        out += " (klasik görüş)";
    }
    out += '\n';
}

namespace {

void appendTreasuryLine(std::string& out, const SchoolDivision& school) {
    if (school.treasuryShare != 0) {
        out += "BEYTULMAL  ";
        out += reducedShareText(school.treasuryShare, school.division.denominator);
        out += '\n';
    }
}

// The report of the kindred by tenzîl: the spouse and every relative, then
// how they were divided.
void appendKinReport(std::string& out, const SchoolDivision& school) {
    const Division& division = school.division;
    for (const DivisionLine& line : division.lines()) {
        appendPersonLine(out, line.count, line.label, line.share, division.denominator);
        out += '\n';
    }
    if (division.kin->outcome == KinOutcome::division) {
        out += "ZEVI'L-ERHAM TENZIL ILE TAKSIM EDILDI\n";
    } else if (division.kin->outcome == KinOutcome::raddToSpouse) {
        out += "KALAN ESE REDDEDILDI\n";
    }
}

} // namespace

void appendKinSentence(std::string& out, const SchoolDivision& school, const DivisionLine& line) {
    const SchoolChoice choice = school.choice;
    if (line.heirs.kin.empty()) {
        out += line.label == "ZEVC" ? "Zevc" : "Zevce";
        out += ": zevi'l-erhâm eşin payını düşürmediği için tam payını alır";
        out += school.division.kin->outcome == KinOutcome::raddToSpouse
                   ? "; başka vâris bulunmadığından kalan da ona reddedilir (sonraki görüş)."
                   : ".";
        out += " (Nisâ 4/12)";
        return;
    }
    if (treasuryView(choice)) {
        out += kinPhrase(line.heirs.kin);
        out += ": ";
        out += schoolCaption(choice.school);
        out += " mezhebine göre (klasik görüş) zevi'l-erhâm mirasçı olmaz; kalan beytülmâle "
               "kalır. (";
        out += schoolRuleSource(SchoolPoint::treasury, choice.school);
        out += ')';
        return;
    }
    if (line.share == 0) {
        out += kinReasonSentence(line.heirs.kin, line.kinReason);
        return;
    }
    out += kinPhrase(line.heirs.kin);
    out += ": ";
    out += schoolCaption(choice.school);
    out += " mezhebine göre tenzîl ile aracı olduğu vârisin yerine konur ve onun payından ";
    out += reducedShareText(line.share, school.division.denominator);
    out += " alır. (";
    out += tenzilSource;
    out += ')';
}

namespace {

void appendSentences(std::string& out, const CaseResult& result) {
    out += '\n';
    if (result.division.kin) {
        for (const DivisionLine& line : result.division.lines()) {
            appendKinSentence(out, result.school, line);
            out += '\n';
        }
    } else {
        for (const ExplanationRecord& record : result.explanation.records()) {
            appendSchoolExplanationText(out, record, result.school);
            out += '\n';
        }
        for (const CaseNote& note : result.explanation.notes()) {
            appendNoteText(out, note);
            out += '\n';
        }
    }
    if (const std::string treasury = treasuryNoteText(result.school); !treasury.empty()) {
        out += treasury;
        out += '\n';
    }
}

void appendLinesJson(std::string& out, const Division& division, bool residuary) {
    out += '[';
    const char* separator = "";
    for (const DivisionLine& line : division.lines()) {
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
    appendSchoolHeading(out, result.school.choice);
    if (result.division.kin) {
        out += distantKindredGreeting;
        out += '\n';
        appendKinReport(out, result.school);
    } else {
        for (const ReportRecord& record : ReportRecords(result.division)) {
            appendRecordText(out, result.division, record);
            out += '\n';
        }
    }
    appendTreasuryLine(out, result.school);
    if (explain) {
        appendSentences(out, result);
    }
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
        appendLinesJson(out, division, false);
    } else {
        out += ",\"sharers\":";
        appendLinesJson(out, division, false);
        out += ",\"residuaries\":";
        appendLinesJson(out, division, true);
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
    if (result.explained) {
        appendExplanationJson(out, result);
    }
    out += '}';
}

} // namespace harzel::cli
