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
#include "harzel/Hundredths.h"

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

// Each person's share of the estate in the Hanafi division, and the line
// of the division he stands on.
struct HanafiTake {
    Fraction share;
    std::optional<std::size_t> line;
};

HanafiTake hanafiTake(const HanafiPlace& place, const Division& division) {
    if (division.toTreasury()) {
        return {};
    }
    const std::span<const DivisionLine> lines = division.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const HeirIdentity& heirs = lines[i].heirs;
        const bool his = (place.entryClass >= 0 && heirs.contains(place.entryClass)) ||
                         (place.distantClass > 0 && heirs.distantClass == place.distantClass) ||
                         (!place.kinPath.empty() && !heirs.kin.empty() &&
                          kinPathKey(heirs.kin) == place.kinPath);
        if (his) {
            return {Fraction(lines[i].share, division.denominator), i};
        }
    }
    return {};
}

struct Comparison {
    std::string key;
    Fraction hanafi;
    Fraction statutory;
    // With an estate: what each division gives him in money.
    std::optional<Kurus> hanafiAmount;
    std::optional<Kurus> statutoryAmount;
};

std::vector<Comparison> compare(const statute::StatutoryDivision& division,
                                const std::optional<statute::StatutoryAmounts>& amounts,
                                const HanafiFamily& family, const CaseResult& hanafi) {
    std::vector<Comparison> rows;
    const auto add = [&](const std::string& key, const HanafiTake& take, Fraction statutory,
                         std::optional<Kurus> statutoryAmount) {
        Comparison row{key, take.share, statutory, std::nullopt, statutoryAmount};
        if (hanafi.amounts) {
            row.hanafiAmount = take.line ? hanafi.amounts->lines[*take.line].perPerson : 0;
        }
        rows.push_back(std::move(row));
    };
    const auto placeOf = [&](const std::string& key) -> const HanafiPlace* {
        for (const HanafiPlace& place : family.places) {
            if (place.key == key) {
                return &place;
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        const statute::StatutoryHeir& heir = division.heirs[i];
        const HanafiPlace* place = placeOf(heir.key);
        add(heir.key, place ? hanafiTake(*place, hanafi.division) : HanafiTake{}, heir.share,
            amounts ? std::optional<Kurus>(amounts->heirs[i]) : std::nullopt);
    }
    for (const HanafiPlace& place : family.places) {
        const HanafiTake take = hanafiTake(place, hanafi.division);
        if (!take.share.isZero() && !statute::heirOf(division, place.key)) {
            add(place.key, take, Fraction(), amounts ? std::optional<Kurus>(0) : std::nullopt);
        }
    }
    return rows;
}

// Begins with a comma, so it must be called while a JSON object is open and already has a member.
// Without notes it still writes the key, with an empty array.
void appendNotes(std::string& out, const std::vector<std::string>& notes) {
    out += ",\"familyNotes\":[";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The comma goes before each note but the first: the notes a and b give ["a","b"].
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
                (row.hanafi - row.statutory).text();
        if (row.hanafiAmount && row.statutoryAmount) {
            text += " (";
            appendHundredths(text, *row.hanafiAmount);
            text += " / ";
            appendHundredths(text, *row.statutoryAmount);
            text += ')';
        }
        text += '\n';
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
    const std::vector<Comparison> rows = compare(division, amounts, *family, hanafi);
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
        if (rows[i].hanafiAmount && rows[i].statutoryAmount) {
            result.json += ",\"hanafiAmount\":";
            appendJsonAmount(result.json, *rows[i].hanafiAmount);
            result.json += ",\"statutoryAmount\":";
            appendJsonAmount(result.json, *rows[i].statutoryAmount);
        }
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
