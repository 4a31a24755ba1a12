// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeldReport.h"

#include "harzel/Report.h"

namespace harzel {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// "Çocuk oğlan doğarsa:", "Mefkûd sağ ise:", "Hünsâ erkek sayılırsa:".
void appendHeading(std::string& out, UncertainKind kind, OutcomeKind outcome) {
    out += kind == UncertainKind::unborn    ? "Çocuk "
           : kind == UncertainKind::missing ? "Mefkûd "
                                            : "Hünsâ ";
    out += outcomeText(outcome);
    out += ':';
    out += lineEnd;
}

} // namespace

void appendHeldReport(std::string& out, const HeldDivision& division) {
    const bool held = division.reserve > 0 || !division.paidBy;
    out += held ? "Şimdi verilenler:" : "Taksim:";
    out += lineEnd;
    for (const HeldShare& share : division.shares) {
        if (share.uncertain && share.now == 0) {
            continue;
        }
        appendPersonLine(out, share.count, heldShareLabel(division, share), share.now,
                         division.denominator);
        out += lineEnd;
    }
    if (division.reserve > 0) {
        out += "Bekletilen  ";
        out += std::to_string(division.reserve) + "/" + std::to_string(division.denominator);
        out += lineEnd;
    }
    for (const HeldOutcome& outcome : division.outcomes) {
        out += lineEnd;
        appendHeading(out, division.heir.kind, outcome.kind);
        for (const HeldShare& share : division.shares) {
            const std::size_t o = static_cast<std::size_t>(&outcome - division.outcomes.data());
            if (share.byOutcome[o] == 0) {
                continue;
            }
            appendPersonLine(out, share.count, heldShareLabel(division, share), share.byOutcome[o],
                             division.denominator);
            out += lineEnd;
        }
    }
    out += lineEnd;
    for (const std::string& note : heldDivisionNotes(division)) {
        out += note;
        out += '.';
        out += lineEnd;
    }
}

std::string heldReportText(const HeldDivision& division) {
    std::string out;
    appendHeldReport(out, division);
    return out;
}

} // namespace harzel
