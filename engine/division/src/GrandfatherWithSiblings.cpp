// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrandfatherWithSiblings.h"

#include "ShareRuleSupport.h"
#include "harzel/HeirClasses.h"

namespace harzel::school {
namespace {

constexpr Label fullBrothers = "ERKEK KARDES";
constexpr Label fullSistersResiduary = "KIZKARDES";
constexpr Label fullSistersSharer = "KIZ KARDES";
constexpr Label paternalBrothers = "BABADAN ERKEK KARDES";
constexpr Label paternalSisters = "BABADAN KIZ KARDES";

struct Grandfather {
    Label label;
    Heir heir;
    std::int32_t count;
};

Grandfather grandfatherOf(const CalculationState& s) {
    if (s.fathersFather != 0) {
        return {"BABASININ BABASI", Heir::fathersFather, s.fathersFather};
    }
    return {"BABASININ BABASININ BABASI", Heir::fathersFathersFather, s.fathersFathersFather};
}

bool isGrandfatherLabel(Label label) {
    return label == "BABASININ BABASI" || label == "BABANIN BABASININ BABASI: ";
}

Fraction largest(Fraction a, Fraction b) {
    return a < b ? b : a;
}

// Husband, mother, grandfather and one full or consanguine sister, nobody
// else: the sister's half is kept, 'awl to 9, then the grandfather's sixth
// and her half pooled and shared 2 : 1, corrected to 27.
bool isAkdariyya(const CalculationState& s) {
    const bool oneSister = (s.fullSisters == 1 && s.paternalSisters == 0) ||
                           (s.paternalSisters == 1 && s.fullSisters == 0);
    const varistipi& first = s.sharers[1];
    const varistipi& second = s.sharers[2];
    return oneSister && s.fullBrothers == 0 && s.paternalBrothers == 0 && filledSlots(s) == 2 &&
           first.name == "ZEVC" && second.name == "ANA" && second.denominator == 3;
}

void divideAkdariyya(CalculationState& s, const Grandfather& grandfather, Notes& notes) {
    const bool full = s.fullSisters == 1;
    s.sharers[1].numerator = 9;
    s.sharers[1].denominator = 27;
    s.sharers[2].numerator = 6;
    s.sharers[2].denominator = 27;
    appendShare(s, grandfather.label, grandfather.count, fraction(8, 27));
    const Label sister = full ? fullSistersSharer : paternalSisters;
    appendShare(s, sister, 1, fraction(4, 27));
    recordRuling(s, grandfather.heir, Reason::ascendantSixthBesideMale);
    recordRuling(s, full ? Heir::fullSisters : Heir::paternalSisters, Reason::sisterHalf);
    for (const Label label : {Label{"ZEVC"}, Label{"ANA"}, grandfather.label, sister}) {
        note(notes, label, SchoolPoint::akdariyya);
    }
}

// Shares `part` among males and females, a male taking two parts: the
// males' part.
Fraction malesPart(Fraction part, std::int32_t males, std::int32_t females) {
    return part * fraction(2 * std::int64_t{males}, 2 * std::int64_t{males} + females);
}

void giveSiblings(CalculationState& s, Label brothersLabel, Heir brothers, Label sistersLabel,
                  Heir sisters, Fraction part, std::int32_t brotherCount, std::int32_t sisterCount,
                  SchoolPoint point, Notes& notes) {
    if (brotherCount == 0 && sisterCount == 0) {
        return;
    }
    const Fraction males = malesPart(part, brotherCount, sisterCount);
    if (brotherCount != 0) {
        if (part.numerator() != 0) {
            appendShare(s, brothersLabel, brotherCount, males);
        }
        recordRuling(s, brothers,
                     part.numerator() != 0 ? Reason::brotherResiduary : Reason::residueExhausted);
        note(notes, identityOf(brothers), point);
    }
    if (sisterCount != 0) {
        if (part.numerator() != 0) {
            appendShare(s, sistersLabel, sisterCount, part - males);
        }
        recordRuling(s, sisters,
                     part.numerator() == 0            ? Reason::residueExhausted
                     : brothers == Heir::fullBrothers ? Reason::sistersWithBrothers
                                                      : Reason::paternalSistersWithBrothers);
        note(notes, identityOf(sisters), point);
    }
}

} // namespace

bool grandfatherBesideSiblings(const CalculationState& s) {
    const bool siblings = s.fullBrothers != 0 || s.fullSisters != 0 || s.paternalBrothers != 0 ||
                          s.paternalSisters != 0;
    return siblings && s.father == 0 && !rules::maleDescendantSurvives(s) &&
           (s.fathersFather != 0 || s.fathersFathersFather != 0);
}

GrandfatherOutcome divideGrandfatherWithSiblings(CalculationState& s, Notes& notes) {
    const Grandfather grandfather = grandfatherOf(s);
    removeSlots(s, isGrandfatherLabel);
    s.residuary = {};
    recordRuling(s, Heir::maternalSiblings, Reason::siblingsExcluded);
    if (isAkdariyya(s)) {
        divideAkdariyya(s, grandfather, notes);
        return {.akdariyya = true};
    }
    const Fraction sharers = sharersTotal(s);
    const Fraction left = fraction(1, 1) - sharers;
    // The consanguine siblings are counted against him beside the full ones.
    const std::int64_t heads =
        2 * (std::int64_t{s.fullBrothers} + s.paternalBrothers) + s.fullSisters + s.paternalSisters;
    const Fraction mukaseme = left * fraction(2, 2 + heads);
    Fraction share;
    SchoolPoint point = SchoolPoint::grandfatherMukaseme;
    if (sharers.numerator() == 0) {
        share = largest(mukaseme, fraction(1, 3));
        point =
            share == mukaseme ? SchoolPoint::grandfatherMukaseme : SchoolPoint::grandfatherThird;
    } else if (left <= fraction(1, 6)) {
        share = fraction(1, 6); // with 'awl when less is left
        point = SchoolPoint::grandfatherSixth;
    } else {
        const Fraction third = left * fraction(1, 3);
        share = largest(largest(mukaseme, third), fraction(1, 6));
        point = share == mukaseme ? SchoolPoint::grandfatherMukaseme
                : share == third  ? SchoolPoint::grandfatherThirdOfRemainder
                                  : SchoolPoint::grandfatherSixth;
    }
    appendShare(s, grandfather.label, grandfather.count, share);
    recordRuling(s, grandfather.heir,
                 point == SchoolPoint::grandfatherMukaseme ? Reason::ascendantResiduary
                                                           : Reason::ascendantSixthBesideMale);
    note(notes, grandfather.label, point);

    const Fraction siblings = share < left ? left - share : Fraction{};
    const bool both = (s.fullBrothers != 0 || s.fullSisters != 0) &&
                      (s.paternalBrothers != 0 || s.paternalSisters != 0);
    const SchoolPoint siblingPoint =
        both ? SchoolPoint::muadde : SchoolPoint::siblingsBesideGrandfather;
    Fraction full = siblings;
    if (s.fullBrothers == 0 && both) {
        // The full sisters take back up to their half or two thirds.
        const Fraction cap = s.fullSisters == 1 ? fraction(1, 2) : fraction(2, 3);
        full = siblings < cap ? siblings : cap;
    }
    if (s.fullBrothers != 0 || s.fullSisters != 0) {
        giveSiblings(s, fullBrothers, Heir::fullBrothers, fullSistersResiduary, Heir::fullSisters,
                     full, s.fullBrothers, s.fullSisters, siblingPoint, notes);
    } else {
        full = Fraction{};
    }
    giveSiblings(s, paternalBrothers, Heir::paternalBrothers, paternalSisters,
                 Heir::paternalSisters, siblings - full, s.paternalBrothers, s.paternalSisters,
                 siblingPoint, notes);
    if (both && !(full < siblings)) {
        // The full siblings have taken back all that the consanguine received.
        const Reason excluded = s.fullBrothers != 0 ? Reason::excludedByFullBrothers
                                                    : Reason::excludedByFullSistersTwoThirds;
        for (const Heir heir : {Heir::paternalBrothers, Heir::paternalSisters}) {
            if (s.*heirClasses[static_cast<std::size_t>(heir)].count != 0) {
                recordRuling(s, heir, excluded);
            }
        }
    }
    return {};
}

} // namespace harzel::school
