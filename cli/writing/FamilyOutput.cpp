// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyOutput.h"

#include "JsonText.h"
#include "ShownText.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Hundredths.h"

namespace harzel::cli {
namespace {

using statute::StatutoryAmounts;
using statute::StatutoryDivision;
using statute::StatutoryHeir;

void appendStringList(std::string& out, const auto& items, auto&& textOf) {
    out += '[';
    const char* separator = "";
    for (const auto& item : items) {
        out += separator;
        out += '"';
        appendUserText(out, textOf(item));
        out += '"';
        separator = ",";
    }
    out += ']';
}

void appendFraction(std::string& out, statute::Fraction fraction) {
    appendJsonString(out, fraction.text());
}

// A death the Civil Code of 2002 does not govern: its text names its law.
bool earlierLaw(const StatutoryDivision& division) {
    return !statute::underTmk(division.period);
}

void appendHeirJson(std::string& out, const StatutoryHeir& heir,
                    const std::optional<StatutoryAmounts>& amounts, std::size_t index) {
    out += "{\"key\":\"";
    appendUserText(out, heir.key);
    out += "\",\"name\":";
    if (heir.name.empty()) {
        out += "null";
    } else {
        out += '"';
        appendUserText(out, heir.name);
        out += '"';
    }
    out += ",\"paths\":";
    appendStringList(out, heir.paths, [](const std::string& path) { return path; });
    out += ",\"roles\":";
    appendStringList(out, heir.roles, statute::roleKey);
    out += ",\"share\":";
    appendFraction(out, heir.share);
    // A usufruct stands beside the share, never in it: "0" where none.
    out += ",\"usufruct\":";
    appendFraction(out, heir.usufruct);
    out += ",\"burden\":";
    appendFraction(out, heir.burden);
    out += ",\"reserved\":";
    appendFraction(out, heir.reserved);
    if (amounts) {
        out += ",\"amount\":";
        appendJsonAmount(out, amounts->heirs[index]);
    }
    out += '}';
}

void appendEstateJson(std::string& out, const StatutoryAmounts& amounts) {
    const std::pair<const char*, statute::Kurus> figures[] = {
        {"net", amounts.net},
        {"disposable", amounts.disposable},
        {"bequestPaid", amounts.bequestPaid},
        {"bequestExcess", amounts.bequestExcess},
        {"divided", amounts.divided},
        {"state", amounts.state},
        {"remainder", amounts.remainder},
    };
    out += ",\"estate\":{";
    const char* separator = "";
    for (const auto& [key, kurus] : figures) {
        out += separator;
        out += '"';
        out += key;
        out += "\":";
        appendJsonAmount(out, kurus);
        separator = ",";
    }
    out += '}';
}

// In a family of persons "Ayşe (P2)". In a tree as entered "Ayşe", else
// the id, else the path; the paths after it when they say more.
std::string heirLabel(const StatutoryHeir& heir, statute::KnownBy knownBy) {
    if (knownBy == statute::KnownBy::id) {
        return shownText(statute::personLabel(knownBy, heir.name, heir.key,
                                              heir.paths.empty() ? heir.key : heir.paths.front()));
    }
    const std::string& named = heir.name.empty() ? heir.key : heir.name;
    std::string label = shownText(named);
    if (heir.paths.size() > 1 || heir.paths.front() != named) {
        label += " (";
        for (std::size_t i = 0; i < heir.paths.size(); ++i) {
            label += i == 0 ? "" : ", ";
            appendShownText(label, heir.paths[i]);
        }
        label += ')';
    }
    return label;
}

std::string roleList(const StatutoryHeir& heir) {
    std::string roles;
    for (const statute::StatuteRole role : heir.roles) {
        roles += roles.empty() ? "" : " ve ";
        roles += statute::roleText(role);
    }
    // Mülk before 1926: the shares are the Hanafi division's.
    return roles.empty() ? std::string("Hanafi feraizi") : roles;
}

// An amount as the command line writes amounts: "1250.50".
std::string liraText(statute::Kurus kurus) {
    std::string text;
    appendHundredths(text, kurus);
    return text;
}

} // namespace

void appendStatutoryJson(std::string& out, const StatutoryDivision& division,
                         const std::optional<StatutoryAmounts>& amounts) {
    out += "{\"outcome\":\"statutory\",\"parentela\":";
    if (division.parentela == 0) {
        out += "null";
    } else {
        appendJsonNumber(out, division.parentela);
    }
    out += ",\"heirs\":[";
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendHeirJson(out, division.heirs[i], amounts, i);
    }
    out += "],\"state\":";
    appendFraction(out, division.state);
    out += ",\"disposable\":";
    appendFraction(out, division.disposable);
    if (amounts) {
        appendEstateJson(out, *amounts);
    }
    out += ",\"notes\":";
    appendStringList(out, division.notes, [](const std::string& note) { return note; });
    // Every division names the law of its date, the Code of 2002 too.
    out += ",\"period\":";
    appendJsonString(out, statute::periodKey(division.period));
    out += ",\"law\":";
    appendJsonString(out, statute::periodLaw(division.period));
    out += ",\"verified\":";
    out += division.warnings.empty() ? "true" : "false";
    out += ",\"warnings\":";
    appendStringList(out, division.warnings, [](const std::string& w) { return w; });
    out += ",\"court\":";
    if (division.court.empty()) {
        out += "null";
    } else {
        appendJsonString(out, division.court);
    }
    out += '}';
}

void appendStatutoryText(std::string& out, const StatutoryDivision& division,
                         const std::optional<StatutoryAmounts>& amounts, statute::KnownBy knownBy) {
    if (earlierLaw(division)) {
        out += "Ölüm tarihindeki hukuka göre yasal mirasçılar: ";
        out += statute::periodLaw(division.period);
        out += '\n';
    } else {
        out += "Türk Medeni Kanunu'na göre yasal mirasçılar (TMK 495-501)\n";
    }
    out += "Zümre: ";
    out += division.parentela == 0 ? std::string_view("yok")
                                   : statute::parentelaText(division.parentela);
    out += '\n';
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        const StatutoryHeir& heir = division.heirs[i];
        out += "  " + heirLabel(heir, knownBy) + ": " + roleList(heir) + "; yasal pay " +
               heir.share.text();
        if (!heir.usufruct.isZero()) {
            out += ", intifa " + heir.usufruct.text();
        }
        if (!heir.burden.isZero()) {
            out += ", intifa yükü " + heir.burden.text();
        }
        out += ", saklı pay " + heir.reserved.text();
        if (amounts) {
            out += "; " + liraText(amounts->heirs[i]);
        }
        out += '\n';
    }
    if (!division.state.isZero()) {
        out += "  Devlet (TMK 501): " + division.state.text();
        if (amounts) {
            out += "; " + liraText(amounts->state);
        }
        out += '\n';
    }
    out += "Tasarruf nisabı: " + division.disposable.text();
    if (amounts) {
        out += " (" + liraText(amounts->disposable) + ")";
    }
    out += '\n';
    if (amounts) {
        out += "Net tereke: " + liraText(amounts->net) + '\n';
        out += std::string(bequestPaidCaption) + ": " + liraText(amounts->bequestPaid) + '\n';
        if (amounts->bequestExcess > 0) {
            out += "Vasiyet tasarruf nisabını " + liraText(amounts->bequestExcess) +
                   " aşıyor; saklı paylı mirasçılar tenkis isteyebilir (TMK 560).\n";
        }
        out += "Mirasçılara kalan: " + liraText(amounts->divided) + '\n';
        if (amounts->remainder > 0) {
            out += std::string(remainderCaption) + ": " + liraText(amounts->remainder) + '\n';
        }
    }
    for (const std::string& note : division.notes) {
        out += "- " + shownText(note) + '\n'; // a note may name a person
    }
    for (const std::string& warning : division.warnings) {
        out += "UYARI: " + warning + '\n';
    }
    if (!division.court.empty()) {
        out += division.court + '\n';
    }
}

std::string familyRefusalMessage(const statute::FamilyRefusal& refusal) {
    return refusal.message + ".";
}

void appendFamilyRefusalJson(std::string& out, const statute::FamilyRefusal& refusal) {
    out += "{\"outcome\":\"error\",\"code\":";
    appendJsonString(out, refusal.code());
    out += ",\"message\":\"";
    appendUserText(out, familyRefusalMessage(refusal));
    out += "\"}";
}

} // namespace harzel::cli
