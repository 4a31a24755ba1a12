// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeldReport.h"

#include "harzel/Report.h"

#include <algorithm>
#include <cstdint>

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

// Characters, not bytes: a person's label holds Turkish letters.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::size_t digits(std::int64_t value) {
    return std::to_string(value).size();
}

// The widths of a held report's columns, measured over every line of it:
// the now table, the reserve and every outcome line up in one column, a
// person's label as long as it is ("Ayşe, karısı") or a class's ("KIZI").
struct Columns {
    std::size_t count = 0;
    std::size_t label = 0;
    std::size_t share = 0;
    // Where a person's share ends, the reserve's too.
    std::size_t shareEnd = 0;
};

Columns columnsOf(const HeldDivision& division) {
    Columns widths;
    const auto measure = [&](const HeldShare& share, std::int64_t part) {
        widths.count = std::max(widths.count, digits(share.count));
        widths.label = std::max(widths.label, displayWidth(heldShareLabel(division, share)));
        widths.share = std::max(widths.share, digits(part));
    };
    for (const HeldShare& share : division.shares) {
        if (!share.uncertain || share.now != 0) {
            measure(share, share.now);
        }
        for (const std::int64_t part : share.byOutcome) {
            if (part != 0) {
                measure(share, part);
            }
        }
    }
    if (division.reserve > 0) {
        widths.share = std::max(widths.share, digits(division.reserve));
    }
    // The report's fixed words around a label ("  tane  " and the filler
    // after it), as a line of one person, no label and share 0/1 has them.
    std::string bare;
    appendPersonLine(bare, 1, "", 0, 1);
    const std::size_t fixed =
        bare.size() - std::string_view("1").size() - std::string_view("0/1").size();
    widths.shareEnd = widths.count + fixed + widths.label + widths.share;
    return widths;
}

// A person's line with each column at its width: the count to the right,
// the label padded, the share to the right, so that the denominators and
// what follows them line up.
void appendAlignedLine(std::string& out, const Columns& widths, std::int32_t count,
                       const std::string& label, std::int64_t share, std::int64_t denominator) {
    out.append(widths.count - std::min(widths.count, digits(count)), ' ');
    std::string padded = label;
    padded.append(widths.label - std::min(widths.label, displayWidth(label)), ' ');
    padded.append(widths.share - std::min(widths.share, digits(share)), ' ');
    appendPersonLine(out, count, padded, share, denominator);
}

} // namespace

void appendHeldNowTable(std::string& out, const HeldDivision& division, std::string_view lineEnd,
                        const std::function<void(std::string&, std::size_t)>& afterLine) {
    const bool held = division.reserve > 0;
    out += held ? heldNowCaption : "Taksim";
    out += ':';
    out += lineEnd;
    const Columns widths = columnsOf(division);
    for (std::size_t i = 0; i < division.shares.size(); ++i) {
        const HeldShare& share = division.shares[i];
        if (share.uncertain && share.now == 0) {
            continue;
        }
        appendAlignedLine(out, widths, share.count, heldShareLabel(division, share), share.now,
                          division.denominator);
        if (afterLine) {
            afterLine(out, i);
        }
        out += lineEnd;
    }
    if (division.reserve > 0) {
        // Its share in the column of the persons' shares.
        out += heldReserveCaption;
        const std::size_t used = displayWidth(heldReserveCaption) + digits(division.reserve);
        out.append(widths.shareEnd > used + 2 ? widths.shareEnd - used : 2, ' ');
        out += std::to_string(division.reserve) + "/" + std::to_string(division.denominator);
        if (afterLine) {
            afterLine(out, division.shares.size());
        }
        out += lineEnd;
    }
}

void appendHeldOutcomes(std::string& out, const HeldDivision& division, std::string_view lineEnd) {
    const Columns widths = columnsOf(division);
    for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
        out += lineEnd;
        appendHeading(out, division.heir.kind, division.outcomes[o].kind, lineEnd);
        for (const HeldShare& share : division.shares) {
            if (share.byOutcome[o] == 0) {
                continue;
            }
            appendAlignedLine(out, widths, share.count, heldShareLabel(division, share),
                              share.byOutcome[o], division.denominator);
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
