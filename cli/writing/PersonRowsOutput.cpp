// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonRowsOutput.h"

#include "JsonText.h"
#include "ShownText.h"
#include "harzel/FamilyTree.h"
#include "harzel/Hundredths.h"

namespace harzel::cli {
namespace {

using family::EstateAmounts;
using family::EstateMoney;
using family::EstatePart;
using family::PersonRow;

// A text the user typed, in quotes, or null when empty.
void appendUserTextOrNull(std::string& out, const std::string& text) {
    if (text.empty()) {
        out += "null";
        return;
    }
    out += '"';
    appendUserText(out, text);
    out += '"';
}

// Whether the estate gives him anything under the laws written.
bool shown(const EstatePart& part, RowLaws laws) {
    return (laws.hanafi && !part.hanafi.isZero()) || (laws.civil && !part.statutory.isZero());
}

// The parts by each law asked, with their amounts when settled.
template <typename Item> void appendLawFields(std::string& out, const Item& item, RowLaws laws) {
    if (laws.hanafi) {
        out += ",\"hanafi\":";
        appendJsonString(out, item.hanafi.text());
    }
    if (laws.civil) {
        out += ",\"civil\":";
        appendJsonString(out, item.statutory.text());
    }
}

template <typename Item> void appendAmountFields(std::string& out, const Item& item, RowLaws laws) {
    if (laws.hanafi && item.hanafiAmount) {
        out += ",\"hanafiAmount\":";
        appendJsonAmount(out, *item.hanafiAmount);
    }
    if (laws.civil && item.statutoryAmount) {
        out += ",\"civilAmount\":";
        appendJsonAmount(out, *item.statutoryAmount);
    }
}

void appendMoney(std::string& out, const char* key, const EstateMoney& money) {
    out += ",\"";
    out += key;
    out += "\":{\"divided\":";
    appendJsonAmount(out, money.divided);
    out += ",\"others\":";
    appendJsonAmount(out, money.others);
    out += ",\"remainder\":";
    appendJsonAmount(out, money.remainder);
    out += '}';
}

void appendEstateAmountsJson(std::string& out, const std::vector<EstateAmounts>& estates,
                             RowLaws laws) {
    out += ",\"estateAmounts\":[";
    for (std::size_t k = 0; k < estates.size(); ++k) {
        const EstateAmounts& estate = estates[k];
        out += k == 0 ? "{\"from\":" : ",{\"from\":";
        appendUserTextOrNull(out, estate.from);
        if (laws.hanafi && estate.hanafi) {
            appendMoney(out, "hanafi", *estate.hanafi);
        }
        if (laws.civil && estate.statutory) {
            appendMoney(out, "civil", *estate.statutory);
        }
        out += '}';
    }
    out += ']';
}

// "Ali (P4)" for the estate a part comes from, "terike" for a first
// deceased whose tree names nobody.
std::string estateLabel(const EstatePart& part) {
    return part.from.empty() ? std::string("terike")
                             : shownText(statute::personLabel(part.fromName, part.from));
}

// "1/8 / 1/4" under both laws, "1/8" under one; with amounts " (… / …)".
template <typename Item> std::string figuresText(const Item& item, RowLaws laws, bool difference) {
    std::string text;
    if (laws.hanafi) {
        text += item.hanafi.text();
    }
    if (laws.civil) {
        text += (laws.hanafi ? " / " : "") + item.statutory.text();
    }
    if (difference && laws.hanafi && laws.civil) {
        text += " / " + (item.hanafi - item.statutory).text();
    }
    const bool hanafiMoney = !laws.hanafi || item.hanafiAmount;
    const bool civilMoney = !laws.civil || item.statutoryAmount;
    if (hanafiMoney && civilMoney && (item.hanafiAmount || item.statutoryAmount)) {
        text += " (";
        if (laws.hanafi) {
            appendHundredths(text, *item.hanafiAmount);
        }
        if (laws.civil) {
            text += laws.hanafi ? " / " : "";
            appendHundredths(text, *item.statutoryAmount);
        }
        text += ')';
    }
    return text;
}

} // namespace

void appendPersonsJson(std::string& out, const std::vector<PersonRow>& rows,
                       const std::vector<EstateAmounts>& estates, RowLaws laws) {
    out += ",\"persons\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PersonRow& person = rows[i];
        out += i == 0 ? "{\"id\":\"" : ",{\"id\":\"";
        appendUserText(out, person.key);
        out += "\",\"name\":";
        appendUserTextOrNull(out, person.name);
        appendLawFields(out, person, laws);
        if (laws.hanafi && laws.civil) {
            out += ",\"difference\":";
            appendJsonString(out, person.difference().text());
        }
        // Under both laws a row's amounts stand together or not at all.
        if (!(laws.hanafi && laws.civil) || (person.hanafiAmount && person.statutoryAmount)) {
            appendAmountFields(out, person, laws);
        }
        out += ",\"diedBeforeDivision\":";
        out += person.diedBeforeDivision ? "true" : "false";
        out += ",\"estates\":[";
        const char* separator = "{\"from\":";
        for (const EstatePart& part : person.estates) {
            if (!shown(part, laws)) {
                continue;
            }
            out += separator;
            separator = ",{\"from\":";
            appendUserTextOrNull(out, part.from);
            appendLawFields(out, part, laws);
            appendAmountFields(out, part, laws);
            out += '}';
        }
        out += "]}";
    }
    out += ']';
    if (!estates.empty()) {
        appendEstateAmountsJson(out, estates, laws);
    }
}

void appendPersonsText(std::string& out, const std::vector<PersonRow>& rows, RowLaws laws,
                       bool byEstate) {
    const std::string school(laws.school);
    out += laws.hanafi && laws.civil ? "Karşılaştırma (" + school + " / Medeni Kanun / fark):\n"
           : laws.hanafi             ? "Kişiler (" + school + "):\n"
                                     : std::string("Kişiler (Medeni Kanun):\n");
    for (const PersonRow& person : rows) {
        // By his name and the key of his row, as the estates he takes of.
        out += "  " + shownText(statute::personLabel(person.name, person.key)) + ": " +
               figuresText(person, laws, true);
        if (person.diedBeforeDivision) {
            out += "; paylaşmadan önce öldü, aldığı kendi mirasçılarına geçti";
        }
        out += '\n';
        if (!byEstate) {
            continue;
        }
        for (const EstatePart& part : person.estates) {
            if (laws.hanafi && laws.civil ? false : !shown(part, laws)) {
                continue;
            }
            out += "    " + estateLabel(part) + " mirasından: " + figuresText(part, laws, false) +
                   '\n';
        }
    }
}

} // namespace harzel::cli
