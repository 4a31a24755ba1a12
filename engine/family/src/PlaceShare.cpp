// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceShare.h"

#include "harzel/HeirClasses.h"
#include "harzel/KinDivision.h"
#include "harzel/SchoolExplanation.h"

#include <span>

namespace harzel::family {
namespace {

// The record's class: an entered class by its count name, the distant
// residuary class as "asabe".
constexpr std::string_view distantResiduaryName = "asabe";

bool onLine(const statute::HanafiPlace& place, const HeirIdentity& heirs) {
    return standsFor(heirs, place.entryClass, place.distantClass, place.kinPath);
}

} // namespace

PlaceShare placeShare(const statute::HanafiPlace& place, const Division& division) {
    if (division.toTreasury()) {
        return {};
    }
    const std::span<const DivisionLine> lines = division.lines();
    PlaceShare found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!onLine(place, lines[i].heirs)) {
            continue;
        }
        found.share += statute::Fraction(lines[i].share, division.denominator);
        if (!found.line) {
            found.line = i;
        } else {
            found.residuaryLine = i;
        }
    }
    return found;
}

Kurus placeAmount(const PlaceShare& share, const EstateSettlement& amounts) {
    Kurus amount = 0;
    for (const std::optional<std::size_t>& line : {share.line, share.residuaryLine}) {
        if (line) {
            amount += amounts.lines[*line].perPerson;
        }
    }
    return amount;
}

std::string placeReason(const statute::HanafiPlace& place, const PlaceShare& share,
                        const Division& division, const Explanation& explanation,
                        const SchoolDivision* school) {
    if (!share.line) {
        return {};
    }
    if (division.kin) {
        return kinLineSentence(division, division.lines()[*share.line]);
    }
    return classReason(place, division, explanation, school);
}

std::string classReason(const statute::HanafiPlace& place, const Division& division,
                        const Explanation& explanation, const SchoolDivision* school) {
    if (division.kin) {
        return {};
    }
    const std::string_view name =
        place.entryClass >= 0 ? heirClasses[static_cast<std::size_t>(place.entryClass)].countName
                              : distantResiduaryName;
    for (const ExplanationRecord& record : explanation.records()) {
        if (record.heirName == name) {
            return school ? schoolExplanationText(record, *school) : explanationText(record);
        }
    }
    return {};
}

} // namespace harzel::family
