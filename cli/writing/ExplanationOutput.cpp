// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExplanationOutput.h"

#include "JsonText.h"
#include "RecordJsonCache.h"
#include "harzel/HeirClasses.h"
#include "harzel/KinDivision.h"

namespace harzel::cli {
namespace {

// A sentence composed straight into the output between quotes, escaped once
// where it needs escaping.
template <typename Compose> void appendJsonSentence(std::string& out, Compose&& compose) {
    out += '"';
    appendEscapedBy(out, compose);
    out += '"';
}

void appendNamedClasses(std::string& out, HeirSet heirs) {
    out += '[';
    const char* separator = "";
    for (int i = 0; i < heirClassCount; ++i) {
        if ((heirs & heirSet(static_cast<Heir>(i))) != 0) {
            out += separator;
            appendJsonCode(out, heirClasses[static_cast<std::size_t>(i)].countName);
            separator = ",";
        }
    }
    out += ']';
}

void appendRecord(std::string& out, const ExplanationRecord& record) {
    out += "{\"class\":";
    appendJsonCode(out, record.heirName);
    out += ",\"caption\":";
    appendJsonString(out, record.caption);
    out += ",\"count\":";
    appendJsonNumber(out, record.count);
    out += ",\"status\":";
    appendJsonCode(out, statusCode(statusOf(record.reason)));
    out += ",\"fraction\":";
    appendJsonCodeOrNull(out, fractionOf(record.reason));
    out += ",\"reason\":";
    appendJsonCode(out, reasonCode(record.reason));
    out += ",\"by\":";
    appendNamedClasses(out, record.by);
    out += ",\"text\":";
    appendJsonSentence(out, [&](std::string& text) { appendExplanationText(text, record); });
    out += ",\"source\":";
    appendJsonStringOrNull(out, sourceOf(record.reason));
    out += '}';
}

void appendNote(std::string& out, const CaseNote& note) {
    out += "{\"note\":";
    appendJsonCode(out, noteCode(note.kind));
    out += ",\"text\":";
    appendJsonSentence(out, [&](std::string& text) { appendNoteText(text, note); });
    out += '}';
}

} // namespace

void appendExplanationText(std::string& out, const Explanation& explanation) {
    out += '\n';
    for (const ExplanationRecord& record : explanation.records()) {
        appendExplanationText(out, record);
        out += '\n';
    }
    for (const CaseNote& note : explanation.notes()) {
        appendNoteText(out, note);
        out += '\n';
    }
}

void appendKinExplanationText(std::string& out, const Division& division) {
    out += '\n';
    for (const DivisionLine& line : division.lines()) {
        out += kinLineSentence(division, line);
        out += '\n';
    }
    out += kinCaseNote(division);
    out += '\n';
}

void appendExplanationJson(std::string& out, const Explanation& explanation,
                           RecordJsonCache* records) {
    out += ",\"explanation\":[";
    bool first = true;
    for (const ExplanationRecord& record : explanation.records()) {
        if (!first) {
            out += ',';
        }
        first = false;
        if (records) {
            records->append(out, record, [&](std::string& text) { appendRecord(text, record); });
        } else {
            appendRecord(out, record);
        }
    }
    out += "],\"notes\":[";
    first = true;
    for (const CaseNote& note : explanation.notes()) {
        if (!first) {
            out += ',';
        }
        first = false;
        if (records) {
            records->append(out, note, [&](std::string& text) { appendNote(text, note); });
        } else {
            appendNote(out, note);
        }
    }
    out += ']';
}

} // namespace harzel::cli
