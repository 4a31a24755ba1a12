// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeldReport.h"

#include "harzel/Report.h"

namespace harzel {

std::string heldOutcomeHeading(UncertainKind kind, OutcomeKind outcome) {
    std::string heading = kind == UncertainKind::unborn    ? "Çocuk "
                          : kind == UncertainKind::missing ? "Mefkûd "
                                                           : "Hünsâ ";
    heading += outcomeText(outcome);
    return heading;
}

namespace {

// "Çocuk oğlan doğarsa:", "Mefkûd sağ ise:", "Hünsâ erkek sayılırsa:".
void appendHeading(std::string& out, UncertainKind kind, OutcomeKind outcome,
                   std::string_view lineEnd) {
    out += heldOutcomeHeading(kind, outcome);
    out += ':';
    out += lineEnd;
}

} // namespace

void appendHeldNowTable(std::string& out, const HeldDivision& division, std::string_view lineEnd,
                        const std::function<void(std::string&, std::size_t)>& afterLine) {
    const bool held = division.reserve > 0;
    out += held ? heldNowCaption : "Taksim";
    out += ':';
    out += lineEnd;
    for (std::size_t i = 0; i < division.shares.size(); ++i) {
        const HeldShare& share = division.shares[i];
        if (share.uncertain && share.now == 0) {
            continue;
        }
        appendPersonLine(out, share.count, heldShareLabel(division, share), share.now,
                         division.denominator);
        if (afterLine) {
            afterLine(out, i);
        }
        out += lineEnd;
    }
    if (division.reserve > 0) {
        out += heldReserveCaption;
        out += "  ";
        out += std::to_string(division.reserve) + "/" + std::to_string(division.denominator);
        if (afterLine) {
            afterLine(out, division.shares.size());
        }
        out += lineEnd;
    }
}

void appendHeldOutcomes(std::string& out, const HeldDivision& division, std::string_view lineEnd) {
    for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
        out += lineEnd;
        appendHeading(out, division.heir.kind, division.outcomes[o].kind, lineEnd);
        for (const HeldShare& share : division.shares) {
            if (share.byOutcome[o] == 0) {
                continue;
            }
            appendPersonLine(out, share.count, heldShareLabel(division, share), share.byOutcome[o],
                             division.denominator);
            out += lineEnd;
        }
    }
}

void appendHeldNotes(std::string& out, const HeldDivision& division, std::string_view lineEnd) {
    for (const std::string& note : heldDivisionNotes(division)) {
        out += note;
        out += '.';
        out += lineEnd;
    }
}

void appendHeldReport(std::string& out, const HeldDivision& division) {
    appendHeldNowTable(out, division);
    appendHeldOutcomes(out, division);
    out += reportLineEnd;
    appendHeldNotes(out, division);
}

std::string heldReportText(const HeldDivision& division) {
    std::string out;
    appendHeldReport(out, division);
    return out;
}

std::string heldStatuteLead(const family::HeldFamily& held) {
    const std::string name =
        statute::personLabel(held.hanafi.heir.personName, held.hanafi.heir.personKey);
    if (held.statutory.postponed) {
        return "Ana rahmindeki çocuk (" + name +
               ") doğmadan Medeni Kanun'a göre paylaştırma yapılmaz; her ihtimalin taksimi:";
    }
    if (held.statutory.held) {
        return "Mefkûd mirasçının (" + name + ") payı " + held.statutory.held->text() +
               " ayrılır ve resmen yönetilir; her ihtimalin taksimi:";
    }
    return "Her ihtimalin taksimi:";
}

} // namespace harzel
