// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldFamilyOutput.h"

#include "FamilyOutput.h"
#include "JsonText.h"
#include "ShownText.h"

namespace harzel::cli {

void appendHeldStatuteJson(std::string& out, const family::HeldFamily& held) {
    out += "{\"outcome\":";
    out += held.statutory.postponed ? "\"postponed\"" : "\"held\"";
    out += ",\"heir\":\"";
    appendUserText(out, held.hanafi.heir.personKey);
    out += "\",\"held\":";
    appendJsonStringOrNull(out, held.statutory.held ? held.statutory.held->text() : std::string());
    out += ",\"outcomes\":[";
    for (std::size_t o = 0; o < held.outcomes.size(); ++o) {
        const family::FamilyComparison& comparison = held.outcomes[o].comparison;
        out += o == 0 ? "{\"when\":" : ",{\"when\":";
        appendJsonString(out, outcomeKey(held.outcomes[o].kind));
        out += ",\"text\":";
        appendJsonString(out, outcomeText(held.outcomes[o].kind));
        out += ",\"division\":";
        if (comparison.statutoryRefusal) {
            appendFamilyRefusalJson(out, *comparison.statutoryRefusal);
        } else {
            appendStatutoryJson(out, comparison.statutory, comparison.statutoryAmounts);
        }
        out += '}';
    }
    out += "],\"notes\":[";
    const std::vector<std::string> notes = family::heldStatuteNotes(held.hanafi.heir.kind);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendJsonString(out, notes[i] + ".");
    }
    out += "]}";
}

void appendHeldStatuteText(std::string& out, const family::HeldFamily& held) {
    const std::string name =
        shownText(statute::personLabel(held.hanafi.heir.personName, held.hanafi.heir.personKey));
    if (held.statutory.postponed) {
        out += "Ana rahmindeki çocuk (" + name +
               ") doğmadan Medeni Kanun'a göre paylaştırma yapılmaz; her ihtimalin taksimi:\n";
    } else if (held.statutory.held) {
        out += "Mefkûd mirasçının (" + name + ") payı " + held.statutory.held->text() +
               " ayrılır ve resmen yönetilir; her ihtimalin taksimi:\n";
    } else {
        out += "Her ihtimalin taksimi:\n";
    }
    for (const family::HeldFamilyOutcome& outcome : held.outcomes) {
        const family::FamilyComparison& comparison = outcome.comparison;
        out += "\n--- " + std::string(outcomeText(outcome.kind)) + " ---\n";
        if (comparison.statutoryRefusal) {
            out += familyRefusalMessage(*comparison.statutoryRefusal) + '\n';
        } else {
            appendStatutoryText(out, comparison.statutory, comparison.statutoryAmounts);
        }
    }
    out += '\n';
    for (const std::string& note : family::heldStatuteNotes(held.hanafi.heir.kind)) {
        out += "- " + note + ".\n";
    }
}

} // namespace harzel::cli
