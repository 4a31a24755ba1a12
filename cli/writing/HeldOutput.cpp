// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldOutput.h"

#include "EstateOutput.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "harzel/HeldReport.h"
#include "harzel/Hundredths.h"

#include <algorithm>
#include <string>
#include <vector>

namespace harzel::cli {
namespace {

std::string_view classKey(const HeldShare& share) {
    return share.entryClass >= 0 ? heirClasses[static_cast<std::size_t>(share.entryClass)].countName
                                 : std::string_view();
}

// A family's person by his key; nothing for a class.
void appendPerson(std::string& out, const HeldShare& share) {
    if (!share.personKey.empty()) {
        out += ",\"key\":\"";
        appendUserText(out, share.personKey);
        out += '"';
    }
}

void appendHeir(std::string& out, const UncertainHeir& heir) {
    out += "\"heir\":{\"kind\":";
    appendJsonString(out, uncertainKindKey(heir.kind));
    out += ",\"place\":";
    appendJsonStringOrNull(out, heir.kind == UncertainKind::missing
                                    ? std::string_view()
                                    : uncertainPlaceKey(heir.place));
    out += ",\"class\":";
    appendJsonStringOrNull(out,
                           heir.kind == UncertainKind::missing && heir.missingClass >= 0
                               ? heirClasses[static_cast<std::size_t>(heir.missingClass)].countName
                               : std::string_view());
    out += ",\"view\":";
    appendJsonStringOrNull(out, heir.kind != UncertainKind::hermaphrodite    ? std::string_view()
                                : heir.view == HermaphroditeView::companions ? "companions"
                                                                             : "abuHanifa");
    if (!heir.personKey.empty()) {
        // A person of a family, by his key.
        out += ",\"person\":\"";
        appendUserText(out, heir.personKey);
        out += '"';
    }
    out += '}';
}

CaseResult outcomeResult(const HeldOutcome& outcome, bool explained) {
    CaseResult result;
    result.outcome = outcome.division.kin ? Outcome::distantKindred : Outcome::settled;
    result.division = outcome.division;
    result.explanation = outcome.explanation;
    result.explained = explained && !outcome.division.kin;
    return result;
}

void appendOutcomes(std::string& out, const HeldDivision& division, bool explained) {
    out += ",\"outcomes\":[";
    for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
        const HeldOutcome& outcome = division.outcomes[o];
        out += o == 0 ? "{\"when\":" : ",{\"when\":";
        appendJsonString(out, outcomeKey(outcome.kind));
        out += ",\"text\":";
        appendJsonString(out, outcomeText(outcome.kind));
        out += ",\"scale\":";
        appendJsonNumber(out, outcome.scale);
        out += ",\"shares\":[";
        bool first = true;
        for (const HeldShare& share : division.shares) {
            if (share.byOutcome[o] == 0) {
                continue;
            }
            out += first ? "{\"label\":" : ",{\"label\":";
            first = false;
            appendJsonString(out, heldShareLabel(division, share));
            appendPerson(out, share);
            out += ",\"count\":";
            appendJsonNumber(out, share.count);
            out += ",\"share\":";
            appendJsonNumber(out, share.byOutcome[o]);
            out += '}';
        }
        out += "],\"division\":";
        appendJson(out, outcomeResult(outcome, explained));
        out += '}';
    }
    out += ']';
}

} // namespace

void appendHeldJson(std::string& out, const HeldDivision& division,
                    const std::optional<EstateSettlement>& amounts, bool deductionsGiven,
                    bool explained) {
    out += "{\"outcome\":\"reserved\",";
    appendHeir(out, division.heir);
    out += ",\"denominator\":";
    appendJsonNumber(out, division.denominator);
    out += ",\"now\":[";
    for (std::size_t i = 0; i < division.shares.size(); ++i) {
        const HeldShare& share = division.shares[i];
        out += i == 0 ? "{\"label\":" : ",{\"label\":";
        appendJsonString(out, heldShareLabel(division, share));
        out += ",\"class\":";
        appendJsonStringOrNull(out, classKey(share));
        appendPerson(out, share);
        out += ",\"count\":";
        appendJsonNumber(out, share.count);
        out += ",\"share\":";
        appendJsonNumber(out, share.now);
        out += ",\"percent\":\"";
        appendHundredths(out, widePercentHundredths(share.now, division.denominator));
        out += '"';
        if (amounts) {
            out += ",\"amount\":";
            appendJsonAmount(out, amounts->lines[i].perPerson);
        }
        out += '}';
    }
    out += "],\"reserve\":";
    appendJsonNumber(out, division.reserve);
    if (amounts) {
        out += ",\"reserveAmount\":";
        appendJsonAmount(out, amounts->lines.back().perPerson);
        out += ",\"remainder\":";
        appendJsonAmount(out, amounts->remainder);
        if (deductionsGiven) {
            out += ',';
            appendEstateJson(out, *amounts);
        }
    }
    out += ",\"paidBy\":";
    appendJsonStringOrNull(out, division.paidBy
                                    ? outcomeKey(division.outcomes[*division.paidBy].kind)
                                    : std::string_view());
    appendOutcomes(out, division, explained);
    out += ",\"report\":";
    appendJsonString(out, heldReportText(division));
    out += ",\"notes\":[";
    const std::vector<std::string> notes = heldDivisionNotes(division);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendJsonString(out, notes[i] + ".");
    }
    out += "]}";
}

void appendHeldText(std::string& out, const HeldDivision& division,
                    const std::optional<EstateSettlement>& amounts, bool deductionsGiven) {
    if (!amounts) {
        appendHeldNowTable(out, division, "\n");
    } else {
        if (deductionsGiven) {
            appendEstateText(out, *amounts);
        }
        // Each amount beside its line, as a case's text has it, to the right
        // of its column; the reserve's is the settlement's last line.
        std::vector<std::string> figures;
        std::size_t widest = 0;
        for (const auto& line : amounts->lines) {
            appendHundredths(figures.emplace_back(), line.perPerson);
            widest = std::max(widest, figures.back().size());
        }
        appendHeldNowTable(out, division, "\n", [&](std::string& text, std::size_t line) {
            text += "  ";
            text.append(widest - figures[line].size(), ' ');
            text += figures[line];
        });
        out += remainderCaption;
        out += "  ";
        appendHundredths(out, amounts->remainder);
        out += '\n';
    }
    appendHeldOutcomes(out, division, "\n");
    out += '\n';
    appendHeldNotes(out, division, "\n");
}

} // namespace harzel::cli
