// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldFamilyRun.h"

#include "FamilyBoth.h"
#include "FamilyOutput.h"
#include "HeldFamilyOutput.h"
#include "HeldOutput.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "LaterDeathOutput.h"
#include "SuccessiveOutput.h"
#include "harzel/HeldFamily.h"

namespace harzel::cli {
namespace {

// The held JSON with whom the counting left out and, with later deaths,
// each outcome's table of them.
std::string hanafiJson(const family::HeldFamily& held, bool explained) {
    std::string json;
    appendHeldJson(json, held.hanafi, held.amounts, held.deductionsGiven, explained);
    json.pop_back();
    json += ",\"familyNotes\":[";
    for (std::size_t i = 0; i < held.familyNotes.size(); ++i) {
        json += i == 0 ? "\"" : ",\"";
        appendUserText(json, held.familyNotes[i]);
        json += '"';
    }
    json += ']';
    std::string tables;
    for (const family::HeldFamilyOutcome& outcome : held.outcomes) {
        std::string table;
        appendSuccessiveMemberJson(table, outcome.comparison.hanafi, explained);
        if (table.empty()) {
            continue;
        }
        tables += tables.empty() ? "{\"when\":" : ",{\"when\":";
        appendJsonString(tables, outcomeKey(outcome.kind));
        tables += table + '}';
    }
    if (!tables.empty()) {
        json += ",\"successive\":[" + tables + "],\"laterDeathsNote\":";
        appendJsonString(json, std::string(family::heldLaterDeathsNote()) + ".");
    }
    json += '}';
    return json;
}

void appendHanafiText(std::string& out, const family::HeldFamily& held, bool explained) {
    appendHeldText(out, held.hanafi, held.amounts, held.deductionsGiven);
    for (const std::string& note : held.familyNotes) {
        out += "- " + note + '\n';
    }
    bool later = false;
    for (const family::HeldFamilyOutcome& outcome : held.outcomes) {
        std::string table;
        appendSuccessiveSectionText(table, outcome.comparison.hanafi, explained);
        if (!table.empty()) {
            out += "\n--- " + std::string(outcomeText(outcome.kind)) + " ---\n" + table;
            later = true;
        }
    }
    if (later) {
        out += "\n- " + std::string(family::heldLaterDeathsNote()) + ".\n";
    }
}

} // namespace

FamilyResult divideHeldFamilyByLaw(const statute::FamilyTree& tree, FamilyLaw law,
                                   const std::optional<EstateFigures>& figures, bool withText,
                                   bool explained) {
    const family::Refusable<family::HeldFamily> held = family::divideHeldFamily(tree, figures);
    if (!held) {
        return refusedFamily(held.refusal());
    }
    FamilyResult result;
    std::string hanafi = hanafiJson(*held, explained);
    std::string statutory;
    appendHeldStatuteJson(statutory, *held);
    if (law == FamilyLaw::hanafi) {
        result.json = std::move(hanafi);
    } else if (law == FamilyLaw::medeni) {
        result.json = std::move(statutory);
    } else {
        result.json =
            "{\"outcome\":\"both\",\"hanafi\":" + hanafi + ",\"statutory\":" + statutory + '}';
    }
    if (!withText) {
        return result;
    }
    if (law != FamilyLaw::medeni) {
        if (law == FamilyLaw::both) {
            result.text += "=== Hanefî hukuku ===\n";
        }
        appendHanafiText(result.text, *held, explained);
    }
    if (law != FamilyLaw::hanafi) {
        if (law == FamilyLaw::both) {
            result.text += "\n=== Türk Medeni Kanunu ===\n";
        }
        appendHeldStatuteText(result.text, *held, statute::knownBy(tree));
    }
    return result;
}

} // namespace harzel::cli
