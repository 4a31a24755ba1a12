// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyBoth.h"

#include "CaseRun.h"
#include "ExplanationOutput.h"
#include "FamilyOutput.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "LaterDeathOutput.h"
#include "PersonRowsOutput.h"
#include "ShownText.h"
#include "SuccessiveOutput.h"
#include "TextOutput.h"
#include "harzel/ConsentNote.h"
#include "harzel/FamilyComparison.h"
#include "harzel/Hundredths.h"
#include "harzel/SchoolExplanation.h"

namespace harzel::cli {
namespace {

using family::ComparedPerson;
using family::FamilyComparison;
using family::HanafiSide;

// The Hanafi side as a case of the single-death output.
CaseResult caseOf(const HanafiSide& hanafi, bool explained) {
    CaseResult result;
    // Another school's reasons are the school's rules, which hanafiText
    // writes; the Hanafi sentences would not hold.
    result.explained = explained && !hanafi.bySchool;
    result.outcome = hanafi.division.kin ? Outcome::distantKindred : Outcome::settled;
    result.division = hanafi.division;
    result.explanation = hanafi.explanation;
    result.amounts = hanafi.amounts;
    result.deductionsGiven = hanafi.deductionsGiven;
    return result;
}

// Whom the counting into the classes left out, and with later deaths who
// stays out of the table.
std::vector<std::string> hanafiNotes(const HanafiSide& hanafi) {
    std::vector<std::string> notes = hanafi.family.notes;
    notes.insert(notes.end(), hanafi.successiveNotes.begin(), hanafi.successiveNotes.end());
    return notes;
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

// The Hanafi JSON with the notes of the counting added and, with later
// deaths, the table composed from the trees.
std::string hanafiJson(const CaseResult& result, const HanafiSide& hanafi) {
    std::string json;
    appendJson(json, result);
    json.pop_back();
    appendNotes(json, hanafiNotes(hanafi));
    if (hanafi.school.school != School::hanafi) {
        json += ",\"school\":\"";
        json += schoolCode(hanafi.school.school);
        json += hanafi.school.classical ? "\",\"classical\":true" : "\"";
    }
    // The later deaths' steps explained as the first estate is.
    appendSuccessiveMemberJson(json, hanafi, result.explained);
    json += '}';
    return json;
}

// "=== Hanefî hukuku ===", or the school the family follows.
std::string hanafiHeading(const HanafiSide& hanafi) {
    if (hanafi.school.school == School::hanafi) {
        return "=== Hanefî hukuku ===\n";
    }
    return "=== " + std::string(schoolCaption(hanafi.school.school)) + " mezhebi ===\n";
}

// The Hanafi division as text with why each heir takes what he takes, each
// reason with its verse or hadith, and who the counting left out.
std::string hanafiText(const CaseResult& result, const HanafiSide& hanafi, bool explained) {
    std::string text;
    appendText(text, result);
    if (explained && hanafi.bySchool && !result.division.kin) {
        text += '\n';
        for (const ExplanationRecord& record : result.explanation.records()) {
            text += schoolExplanationText(record, *hanafi.bySchool) + '\n';
        }
    }
    if (result.explained && result.division.kin) {
        appendKinExplanationText(text, result.division);
    } else if (result.explained) {
        appendExplanationText(text, result.explanation);
    }
    for (const std::string& note : hanafiNotes(hanafi)) {
        text += "- " + note + '\n';
    }
    appendSuccessiveSectionText(text, hanafi, result.explained);
    return text;
}

void appendCompareJson(std::string& out, const std::vector<ComparedPerson>& persons) {
    out += ",\"compare\":[";
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const ComparedPerson& person = persons[i];
        out += i == 0 ? "{\"key\":\"" : ",{\"key\":\"";
        appendUserText(out, person.key);
        out += "\",\"hanafi\":";
        appendJsonString(out, person.hanafi.text());
        out += ",\"statutory\":";
        appendJsonString(out, person.statutory.text());
        out += ",\"difference\":";
        appendJsonString(out, person.difference().text());
        if (person.hanafiAmount && person.statutoryAmount) {
            out += ",\"hanafiAmount\":";
            appendJsonAmount(out, *person.hanafiAmount);
            out += ",\"statutoryAmount\":";
            appendJsonAmount(out, *person.statutoryAmount);
        }
        out += '}';
    }
    out += ']';
}

} // namespace

FamilyResult divideBesideHanafi(const statute::FamilyTree& tree, FamilyLaw law,
                                const std::optional<EstateFigures>& figures, bool withText,
                                bool explained, SchoolChoice school) {
    const family::Refusable<FamilyComparison> comparison =
        family::divideByBothLaws(tree, figures, school);
    if (!comparison) {
        return refusedFamily(comparison.refusal());
    }
    const CaseResult hanafi = caseOf(comparison->hanafi, explained);
    FamilyResult result;
    const bool byEstate = !comparison->laterDeaths.empty() || comparison->hanafi.successive;
    // Each person once, as beside the Code, with the Hanafi side alone
    // where the Code is not asked or divides nothing.
    const std::string_view schoolName = schoolCaption(comparison->hanafi.school.school);
    const RowLaws hanafiAlone{true, false, schoolName};
    if (law == FamilyLaw::hanafi) {
        result.json = hanafiJson(hanafi, comparison->hanafi);
        result.json.pop_back();
        appendPersonsJson(result.json, comparison->rows, comparison->estateAmounts, hanafiAlone);
        result.json += '}';
        if (withText) {
            result.text = hanafiText(hanafi, comparison->hanafi, explained) + '\n';
            appendPersonsText(result.text, comparison->rows, hanafiAlone, byEstate);
        }
        return result;
    }
    result.json = "{\"outcome\":\"both\",\"hanafi\":" + hanafiJson(hanafi, comparison->hanafi) +
                  ",\"statutory\":";
    if (const std::optional<statute::FamilyRefusal>& code = comparison->statutoryRefusal) {
        // Hanafi law divides what the Code cannot: the Code's side says why,
        // and there is nothing to compare.
        appendFamilyRefusalJson(result.json, *code);
        appendPersonsJson(result.json, comparison->rows, comparison->estateAmounts, hanafiAlone);
        result.json += '}';
        if (withText) {
            result.text = hanafiHeading(comparison->hanafi) +
                          hanafiText(hanafi, comparison->hanafi, explained) +
                          "\n=== Türk Medeni Kanunu ===\n" + familyRefusalMessage(*code) + "\n\n";
            appendPersonsText(result.text, comparison->rows, hanafiAlone, byEstate);
        }
        return result;
    }
    appendStatutoryJson(result.json, comparison->statutory, comparison->statutoryAmounts);
    result.json.pop_back();
    appendLaterDeathsJson(result.json, comparison->laterDeaths);
    result.json += '}';
    appendCompareJson(result.json, comparison->persons);
    appendPersonsJson(result.json, comparison->rows, comparison->estateAmounts, {});
    result.json += '}';
    if (withText) {
        result.text =
            hanafiHeading(comparison->hanafi) + hanafiText(hanafi, comparison->hanafi, explained);
        result.text +=
            statute::underTmk(comparison->statutory.period)
                ? std::string("\n=== Türk Medeni Kanunu ===\n")
                : "\n=== " + std::string(statute::periodLaw(comparison->statutory.period)) +
                      " ===\n";
        appendStatutoryText(result.text, comparison->statutory, comparison->statutoryAmounts,
                            statute::knownBy(tree));
        appendLaterDeathsText(result.text, comparison->laterDeaths, statute::knownBy(tree));
        result.text += '\n';
        appendPersonsText(result.text, comparison->rows, {true, true, schoolName}, byEstate);
        // Below the two divisions, as in the family window and on its page.
        result.text += family::consentDivisionNoteOf(comparison->hanafi.school.school) + '\n';
    }
    return result;
}

FamilyResult refusedFamily(const family::ComparisonRefusal& refusal) {
    FamilyResult result;
    result.refused = true;
    if (refusal.source == family::ComparisonRefusal::Source::tree) {
        appendFamilyRefusalJson(result.json, refusal.tree);
        result.message = familyRefusalMessage(refusal.tree);
    } else if (refusal.source == family::ComparisonRefusal::Source::succession) {
        appendSuccessionRefusalJson(result.json, refusal.succession);
        result.message = refusal.message + ".";
    } else {
        result.message = refusal.message + ".";
        appendJsonError(result.json, result.message);
    }
    return result;
}

} // namespace harzel::cli
