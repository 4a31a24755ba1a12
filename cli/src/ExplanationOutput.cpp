#include "ExplanationOutput.h"

#include "JsonOutput.h"
#include "harzel/Explanation.h"
#include "harzel/HeirClasses.h"

namespace harzel::cli {
namespace {

void appendStringOrNull(std::string& out, std::string_view text) {
    if (text.empty()) {
        out += "null";
    } else {
        appendJsonString(out, text);
    }
}

void appendNamedClasses(std::string& out, HeirSet heirs) {
    out += '[';
    const char* separator = "";
    for (int i = 0; i < heirClassCount; ++i) {
        if ((heirs & heirSet(static_cast<Heir>(i))) != 0) {
            out += separator;
            appendJsonString(out, heirClasses[static_cast<std::size_t>(i)].countName);
            separator = ",";
        }
    }
    out += ']';
}

void appendRecord(std::string& out, const ExplanationRecord& record) {
    out += "{\"class\":";
    appendJsonString(out, record.heirName);
    out += ",\"caption\":";
    appendJsonString(out, record.caption);
    out += ",\"count\":";
    out += std::to_string(record.count);
    out += ",\"status\":";
    appendJsonString(out, statusCode(statusOf(record.reason)));
    out += ",\"fraction\":";
    appendStringOrNull(out, fractionOf(record.reason));
    out += ",\"reason\":";
    appendJsonString(out, reasonCode(record.reason));
    out += ",\"by\":";
    appendNamedClasses(out, record.by);
    out += ",\"text\":";
    appendJsonString(out, explanationText(record));
    out += ",\"source\":";
    appendStringOrNull(out, sourceOf(record.reason));
    out += '}';
}

} // namespace

void appendExplanationText(std::string& out, const CalculationState& settled) {
    const Explanation explanation = explain(settled);
    out += '\n';
    for (const ExplanationRecord& record : explanation.records()) {
        out += explanationText(record);
        out += '\n';
    }
    for (const CaseNote& note : explanation.notes()) {
        out += noteText(note);
        out += '\n';
    }
}

void appendExplanationJson(std::string& out, const CalculationState& settled) {
    const Explanation explanation = explain(settled);
    out += ",\"explanation\":[";
    const char* separator = "";
    for (const ExplanationRecord& record : explanation.records()) {
        out += separator;
        appendRecord(out, record);
        separator = ",";
    }
    out += "],\"notes\":[";
    separator = "";
    for (const CaseNote& note : explanation.notes()) {
        out += separator;
        out += "{\"note\":";
        appendJsonString(out, noteCode(note.kind));
        out += ",\"text\":";
        appendJsonString(out, noteText(note));
        out += '}';
        separator = ",";
    }
    out += ']';
}

} // namespace harzel::cli
