// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyBatch.h"

#include "FamilyJson.h"
#include "FamilyOutput.h"
#include "FamilyRun.h"
#include "JsonOutput.h"
#include "Money.h"
#include "QuotedKeySearch.h"

#include <algorithm>
#include <simdjson.h>
#include <vector>

namespace harzel::cli {
namespace {

constexpr QuotedKeySearch familyKey("\"family\"");

void appendBadLine(std::string& out, std::string_view what) {
    appendFamilyRefusalJson(out, statute::familyRefusal(statute::FamilyFault::badInput, what));
}

// An amount as a string or a number, as the other batch lines take it.
bool amountText(simdjson::dom::element value, std::optional<std::string>& text) {
    if (value.is_string()) {
        text = std::string(std::string_view(value));
        return true;
    }
    if (value.is_number()) {
        text = simdjson::minify(value);
        return true;
    }
    return false;
}

} // namespace

bool appendFamilyLine(std::string& out, std::string_view line, bool explainAll) {
    if (familyKey.find(line) == std::string_view::npos) {
        return false;
    }
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(line);
    simdjson::dom::object object;
    if (parser.parse(padded).get(object) != simdjson::SUCCESS || object["family"].error()) {
        return false; // not such a line: the case reader says what is wrong
    }
    FamilyLaw law = FamilyLaw::medeni;
    SchoolChoice school;
    bool explain = explainAll;
    std::optional<std::string> estate;
    EstateDeductions deductions;
    std::optional<simdjson::dom::element> family;
    std::vector<std::string_view> seen;
    for (const auto [key, value] : object) {
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            appendBadLine(out, std::string(key) + " iki kez girilmiş");
            return true;
        }
        seen.push_back(key);
        bool read = true;
        if (key == "family") {
            family = value;
        } else if (key == "law") {
            const std::string_view name = value.is_string() ? std::string_view(value) : "";
            read = name == "medeni" || name == "hanafi" || name == "both";
            law = name == "hanafi" ? FamilyLaw::hanafi
                                   : (name == "both" ? FamilyLaw::both : FamilyLaw::medeni);
        } else if (key == "estate") {
            read = amountText(value, estate);
        } else if (key == "funeral") {
            read = amountText(value, deductions.funeral);
        } else if (key == "debts") {
            read = amountText(value, deductions.debts);
        } else if (key == "bequest") {
            read = amountText(value, deductions.bequest);
        } else if (key == "explain") {
            read = value.is_bool();
            explain = explainAll || (read && bool(value));
        } else if (key == "school") {
            const std::optional<School> named =
                value.is_string() ? schoolOfCode(std::string_view(value)) : std::nullopt;
            read = named.has_value();
            school.school = named.value_or(School::hanafi);
        } else if (key == "classical") {
            read = value.is_bool();
            school.classical = read && bool(value);
        } else if (key == "heirsConsent") {
            read = value.is_bool();
            if (read) {
                deductions.heirsConsent = bool(value);
            }
        } else {
            appendFamilyRefusalJson(
                out, statute::familyRefusal(statute::FamilyFault::unknownField, key));
            return true;
        }
        if (!read) {
            appendBadLine(out, std::string(key) + " okunamadı");
            return true;
        }
    }
    // The school divides the Hanafi side: the Civil Code alone has none.
    if (school != SchoolChoice{} && law == FamilyLaw::medeni) {
        appendBadLine(out, "school yalnız \"law\": \"hanafi\" ya da \"both\" ile verilir");
        return true;
    }
    if (const std::optional<std::string_view> refused =
            deductionsRefusal(estate.has_value(), deductions.givenOnes())) {
        appendBadLine(out, *refused);
        return true;
    }
    std::optional<EstateFigures> figures;
    if (estate) {
        figures.emplace();
        std::string refusal;
        if (!readFiguresOrRefuse(*estate, deductions, *figures, refusal)) {
            appendJsonError(out, refusal + ".");
            return true;
        }
    }
    out += divideFamily(treeValueOf(*family), law, figures, false, explain, school).json;
    return true;
}

} // namespace harzel::cli
