// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaterDeathOutput.h"

#include "FamilyOutput.h"
#include "JsonText.h"
#include "ShownText.h"
#include "SuccessiveOutput.h"

#include <cstdio>

namespace harzel::cli {
namespace {

std::string dateText(const statute::DeathDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

SuccessiveResult successiveResultOf(const family::HanafiSide& hanafi, bool explained) {
    return {SuccessionOutcome(*hanafi.successive),
            hanafi.successiveHeirs,
            hanafi.successiveAmounts,
            hanafi.deductionsGiven,
            explained,
            hanafi.successiveLabels};
}

} // namespace

std::vector<family::LaterDeath> laterDeathsOf(const statute::Transmission& transmission) {
    std::vector<family::LaterDeath> deaths;
    for (const statute::PassedEstate& estate : transmission.estates) {
        deaths.push_back({estate.death.key, estate.death.name, estate.death.path,
                          *estate.death.family->deathDate, estate.passed, estate.own});
    }
    return deaths;
}

void appendLaterDeathsJson(std::string& out, const std::vector<family::LaterDeath>& deaths) {
    if (deaths.empty()) {
        return;
    }
    out += ",\"laterDeaths\":[";
    for (std::size_t i = 0; i < deaths.size(); ++i) {
        const family::LaterDeath& death = deaths[i];
        out += i == 0 ? "{\"key\":\"" : ",{\"key\":\"";
        appendUserText(out, death.key);
        out += "\",\"name\":";
        if (death.name.empty()) {
            out += "null";
        } else {
            out += '"';
            appendUserText(out, death.name);
            out += '"';
        }
        out += ",\"path\":\"";
        appendUserText(out, death.path);
        out += "\",\"deathDate\":";
        appendJsonString(out, dateText(death.deathDate));
        out += ",\"passed\":";
        appendJsonString(out, death.passed.text());
        out += ",\"division\":";
        appendStatutoryJson(out, death.own, std::nullopt);
        out += '}';
    }
    out += ']';
}

void appendLaterDeathsText(std::string& out, const std::vector<family::LaterDeath>& deaths,
                           statute::KnownBy knownBy) {
    for (const family::LaterDeath& death : deaths) {
        out += "\n--- Sonradan ölen " +
               shownText(statute::personLabel(knownBy, death.name, death.key, death.path)) + " (" +
               dateText(death.deathDate) + "): terekedeki payı " + death.passed.text() +
               ", kendi mirasçılarına geçer (TMK 580/2) ---\n";
        appendStatutoryText(out, death.own, std::nullopt, knownBy);
    }
}

void appendSuccessiveMemberJson(std::string& out, const family::HanafiSide& hanafi,
                                bool explained) {
    if (!hanafi.successive) {
        return;
    }
    out += ",\"successive\":";
    appendSuccessiveJson(out, successiveResultOf(hanafi, explained));
}

void appendSuccessiveSectionText(std::string& out, const family::HanafiSide& hanafi,
                                 bool explained) {
    if (!hanafi.successive) {
        return;
    }
    out += "\n=== Münâsaha: sonradan ölenler ===\n";
    appendSuccessiveText(out, successiveResultOf(hanafi, explained), explained);
}

} // namespace harzel::cli
