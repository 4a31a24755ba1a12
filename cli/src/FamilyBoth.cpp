// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyBoth.h"

#include "CaseRun.h"
#include "ExplanationOutput.h"
#include "FamilyOutput.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "KinInput.h"
#include "TextOutput.h"
#include "harzel/Calculation.h"
#include "harzel/FamilyToHanafi.h"

namespace harzel::cli {
namespace {

using statute::Fraction;
using statute::HanafiFamily;
using statute::HanafiPlace;

CaseResult runHanafi(const HanafiFamily& family, const std::optional<EstateFigures>& figures) {
    KinInput kin;
    kin.entries = family.kin;
    const std::string asabeCount = std::to_string(family.asabeCount);
    std::optional<int> asabe;
    if (family.asabeClass > 0) {
        asabe = family.asabeClass;
    }
    CalculationState state;
    CaseResult result;
    result.outcome = calculate(state, family.entries, {asabeCount, asabe});
    if (result.outcome == Outcome::settled) {
        result.division = divisionOf(state);
        result.explanation = explain(state);
    } else {
        result.division = divideDistantKindred(kinCaseOf(state, kin));
    }
    if (figures) {
        result.amounts = settleDivision(*figures, result.division);
        result.deductionsGiven = figures->funeral > 0 || figures->debts > 0 || figures->bequest > 0;
    }
    return result;
}

// Each person's share of the estate in the Hanafi division.
Fraction hanafiShare(const HanafiPlace& place, const Division& division) {
    if (division.toTreasury()) {
        return {};
    }
    for (const DivisionLine& line : division.lines()) {
        const HeirIdentity& heirs = line.heirs;
        const bool his = (place.entryClass >= 0 && heirs.contains(place.entryClass)) ||
                         (place.distantClass > 0 && heirs.distantClass == place.distantClass) ||
                         (!place.kinPath.empty() && !heirs.kin.empty() &&
                          kinPathKey(heirs.kin) == place.kinPath);
        if (his) {
            return Fraction(line.share, division.denominator);
        }
    }
    return {};
}

struct Comparison {
    std::string key;
    Fraction hanafi;
    Fraction statutory;
};

std::vector<Comparison> compare(const statute::StatutoryDivision& division,
                                const HanafiFamily& family, const Division& hanafi) {
    std::vector<Comparison> rows;
    const auto hanafiOf = [&](const std::string& key) {
        for (const HanafiPlace& place : family.places) {
            if (place.key == key) {
                return hanafiShare(place, hanafi);
            }
        }
        return Fraction();
    };
    for (const statute::StatutoryHeir& heir : division.heirs) {
        rows.push_back({heir.key, hanafiOf(heir.key), heir.share});
    }
    for (const HanafiPlace& place : family.places) {
        const Fraction share = hanafiShare(place, hanafi);
        if (!share.isZero() && !statute::heirOf(division, place.key)) {
            rows.push_back({place.key, share, Fraction()});
        }
    }
    return rows;
}

void appendNotes(std::string& out, const std::vector<std::string>& notes) {
    out += ",\"familyNotes\":[";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        out += i == 0 ? "\"" : ",\"";
        appendUserText(out, notes[i]);
        out += '"';
    }
    out += ']';
}

// The Hanafi JSON with the notes of the counting added as its last member.
std::string hanafiJson(const CaseResult& result, const HanafiFamily& family) {
    std::string json;
    appendJson(json, result);
    json.pop_back();
    appendNotes(json, family.notes);
    json += '}';
    return json;
}

// The Hanafi division as text with why each heir takes what he takes, each
// reason with its verse or hadith, and who the counting left out.
std::string hanafiText(const CaseResult& result, const HanafiFamily& family) {
    std::string text;
    appendText(text, result);
    if (result.division.kin) {
        appendKinExplanationText(text, result.division);
    } else {
        appendExplanationText(text, result.explanation);
    }
    for (const std::string& note : family.notes) {
        text += "- " + note + '\n';
    }
    return text;
}

std::string compareText(const std::vector<Comparison>& rows) {
    std::string text = "Karşılaştırma (Hanefî / Medeni Kanun / fark):\n";
    for (const Comparison& row : rows) {
        text += "  " + row.key + ": " + row.hanafi.text() + " / " + row.statutory.text() + " / " +
                (row.hanafi - row.statutory).text() + '\n';
    }
    return text;
}

} // namespace

FamilyResult divideBesideHanafi(const statute::FamilyTree& tree,
                                const statute::StatutoryDivision& division, FamilyLaw law,
                                const std::optional<EstateFigures>& figures, bool withText) {
    FamilyResult result;
    const statute::Refusable<HanafiFamily> family = statute::familyToHanafi(tree);
    if (!family) {
        result.refused = true;
        appendFamilyRefusalJson(result.json, family.refusal());
        result.message = familyRefusalMessage(family.refusal());
        return result;
    }
    CaseResult hanafi;
    try {
        hanafi = runHanafi(*family, figures);
    } catch (const CalculationError& error) {
        result.refused = true;
        result.message = std::string(error.what()) + ".";
        appendJsonError(result.json, result.message);
        return result;
    }
    if (law == FamilyLaw::hanafi) {
        result.json = hanafiJson(hanafi, *family);
        if (withText) {
            result.text = hanafiText(hanafi, *family);
        }
        return result;
    }
    const std::optional<statute::StatutoryAmounts> amounts = statutoryAmountsOf(division, figures);
    const std::vector<Comparison> rows = compare(division, *family, hanafi.division);
    result.json =
        "{\"outcome\":\"both\",\"hanafi\":" + hanafiJson(hanafi, *family) + ",\"statutory\":";
    appendStatutoryJson(result.json, division, amounts);
    result.json += ",\"compare\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        result.json += i == 0 ? "{\"key\":\"" : ",{\"key\":\"";
        appendUserText(result.json, rows[i].key);
        result.json += "\",\"hanafi\":";
        appendJsonString(result.json, rows[i].hanafi.text());
        result.json += ",\"statutory\":";
        appendJsonString(result.json, rows[i].statutory.text());
        result.json += ",\"difference\":";
        appendJsonString(result.json, (rows[i].hanafi - rows[i].statutory).text());
        result.json += '}';
    }
    result.json += "]}";
    if (withText) {
        result.text = "=== Hanefî hukuku ===\n" + hanafiText(hanafi, *family);
        result.text += "\n=== Türk Medeni Kanunu ===\n";
        appendStatutoryText(result.text, division, amounts);
        result.text += '\n' + compareText(rows);
    }
    return result;
}

} // namespace harzel::cli
