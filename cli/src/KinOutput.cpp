// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinOutput.h"

#include "CaseRun.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "harzel/KinReport.h"

namespace harzel::cli {
namespace {

void appendNumber(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void appendString(std::string& out, std::string_view text) {
    out += '"';
    appendUserText(out, text);
    out += '"';
}

void appendSpouse(std::string& out, const KinDivision& division) {
    if (!division.spouse) {
        out += "null";
        return;
    }
    out += "{\"label\":";
    appendString(out, division.spouse->label);
    out += ",\"count\":";
    appendNumber(out, division.spouse->count);
    out += ",\"share\":";
    appendNumber(out, division.spouse->share);
    out += '}';
}

void appendKinLine(std::string& out, const KinLine& line) {
    out += "{\"path\":";
    appendString(out, kinPathKey(line.path));
    out += ",\"label\":";
    appendString(out, kinReportLabel(line.path));
    out += ",\"class\":";
    appendNumber(out, line.kinClass.number);
    out += ",\"count\":";
    appendNumber(out, line.count);
    out += ",\"share\":";
    appendNumber(out, line.share);
    out += ",\"reason\":";
    if (line.reason == KinReason::none) {
        out += "null";
    } else {
        appendString(out, kinReasonCode(line.reason));
    }
    out += '}';
}

} // namespace

void appendKinText(std::string& out, const KinDivision& division) {
    out += distantKindredGreeting;
    out += '\n';
    std::string report = kinReportText(division);
    std::string_view rest = report;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        out += rest.substr(0, end);
        out += '\n';
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
    }
}

void appendKinJson(std::string& out, const KinDivision& division) {
    out += "{\"outcome\":\"distantKindred\",\"message\":";
    appendString(out, distantKindredGreeting);
    out += ",\"distantKindred\":{\"result\":";
    appendString(out, kinOutcomeKey(division.outcome));
    out += ",\"method\":";
    appendString(out, kinMethodKey(division.method));
    out += ",\"denominator\":";
    appendNumber(out, division.denominator);
    out += ",\"spouse\":";
    appendSpouse(out, division);
    out += ",\"kin\":[";
    for (std::size_t i = 0; i < division.kin.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendKinLine(out, division.kin[i]);
    }
    out += "],\"report\":";
    appendString(out, kinReportText(division));
    out += "}}";
}

void appendJsonRefusal(std::string& out, const CalculationError& error) {
    const std::string message = std::string(error.what()) + ".";
    const auto* kinRefusal = dynamic_cast<const KinRefusedError*>(&error);
    if (!kinRefusal) {
        appendJsonError(out, message);
        return;
    }
    out += "{\"outcome\":\"error\",\"code\":";
    appendString(out, kinRefusal->code());
    out += ",\"message\":";
    appendString(out, message);
    out += '}';
}

} // namespace harzel::cli
