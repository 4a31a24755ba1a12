// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldFamilyOutput.h"

#include "FamilyOutput.h"
#include "JsonText.h"
#include "LaterDeathOutput.h"
#include "ShownText.h"

namespace harzel::cli {

namespace {

// One outcome's division by the Code, or its refusal, with its later deaths.
void appendOutcomeDivisionJson(std::string& out, const family::FamilyComparison& comparison) {
    out += ",\"division\":";
    if (comparison.statutoryRefusal) {
        appendFamilyRefusalJson(out, *comparison.statutoryRefusal);
        return;
    }
    appendStatutoryJson(out, comparison.statutory, comparison.statutoryAmounts);
    appendLaterDeathsJson(out, comparison.laterDeaths);
}

// Each person named as the user knows him: by his id in a family of persons.
void appendOutcomeDivisionText(std::string& out, const family::FamilyComparison& comparison,
                               statute::KnownBy knownBy) {
    if (comparison.statutoryRefusal) {
        out += familyRefusalMessage(*comparison.statutoryRefusal) + '\n';
        return;
    }
    appendStatutoryText(out, comparison.statutory, comparison.statutoryAmounts, knownBy);
    appendLaterDeathsText(out, comparison.laterDeaths, knownBy);
}

std::string_view statuteOutcome(const family::HeldStatute& statute) {
    if (statute.divided) {
        return "\"divided\"";
    }
    return statute.postponed ? "\"postponed\"" : "\"held\"";
}

} // namespace

void appendHeldStatuteJson(std::string& out, const family::HeldFamily& held) {
    out += "{\"outcome\":";
    out += statuteOutcome(held.statutory);
    out += ",\"heir\":\"";
    appendUserText(out, held.hanafi.heir.personKey);
    out += "\",\"held\":";
    appendJsonStringOrNull(out, held.statutory.held ? held.statutory.held->text() : std::string());
    if (held.statutory.divided) {
        appendOutcomeDivisionJson(out, held.outcomes.front().comparison);
    } else {
        out += ",\"outcomes\":[";
        for (std::size_t o = 0; o < held.outcomes.size(); ++o) {
            out += o == 0 ? "{\"when\":" : ",{\"when\":";
            appendJsonString(out, outcomeKey(held.outcomes[o].kind));
            out += ",\"text\":";
            appendJsonString(out, outcomeText(held.outcomes[o].kind));
            appendOutcomeDivisionJson(out, held.outcomes[o].comparison);
            out += '}';
        }
        out += ']';
    }
    out += ",\"notes\":[";
    const std::vector<std::string> notes = family::heldStatuteNotes(held.hanafi.heir.kind);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendJsonString(out, notes[i] + ".");
    }
    out += "]}";
}

void appendHeldStatuteText(std::string& out, const family::HeldFamily& held,
                           statute::KnownBy knownBy) {
    const std::string name =
        shownText(statute::personLabel(held.hanafi.heir.personName, held.hanafi.heir.personKey));
    if (held.statutory.divided) {
        out += "Cinsiyeti belirlenemeyen mirasçının (" + name +
               ") payı Medeni Kanun'a göre cinsiyetine bağlı değildir; tek taksim:\n\n";
        appendOutcomeDivisionText(out, held.outcomes.front().comparison, knownBy);
    } else if (held.statutory.postponed) {
        out += "Ana rahmindeki çocuk (" + name +
               ") doğmadan Medeni Kanun'a göre paylaştırma yapılmaz; her ihtimalin taksimi:\n";
    } else if (held.statutory.held) {
        out += "Mefkûd mirasçının (" + name + ") payı " + held.statutory.held->text() +
               " ayrılır ve resmen yönetilir; her ihtimalin taksimi:\n";
    } else {
        out += "Her ihtimalin taksimi:\n";
    }
    for (std::size_t o = 0; o < held.outcomes.size() && !held.statutory.divided; ++o) {
        out += "\n--- " + std::string(outcomeText(held.outcomes[o].kind)) + " ---\n";
        appendOutcomeDivisionText(out, held.outcomes[o].comparison, knownBy);
    }
    out += '\n';
    for (const std::string& note : family::heldStatuteNotes(held.hanafi.heir.kind)) {
        out += "- " + note + ".\n";
    }
}

} // namespace harzel::cli
