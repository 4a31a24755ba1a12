// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SchoolDivision.h"

#include "GrandfatherWithSiblings.h"
#include "SchoolGrandmothers.h"
#include "SchoolSlots.h"

namespace harzel {
namespace {

using school::Fraction;
using school::fraction;

// The treasury's slot while the settlement brings every share over one
// denominator; it leaves the table before the division is read.
constexpr Label treasuryLabel = "BEYTULMAL";

// Husband, mother or grandmother, two or more uterine siblings and full
// brothers: the sharers take the whole estate and nothing is left for the
// full brothers, who then share the uterine third per head, male and female
// alike, as children of the same mother (Maliki and Shafi'i).
void applyMushtaraka(CalculationState& s, school::Notes& notes) {
    varistipi* uterine = school::slotNamed(s, "ANADAN KARDES");
    if (s.residuary.maleName != "ERKEK KARDES" || uterine == nullptr || uterine->denominator != 3 ||
        school::sharersTotal(s) < fraction(1, 1)) {
        return;
    }
    const std::int64_t heads = std::int64_t{uterine->count} + s.fullBrothers + s.fullSisters;
    const Fraction uterineShare = fraction(uterine->count, 3 * heads);
    uterine->numerator = checked::narrow(uterineShare.numerator());
    uterine->denominator = checked::narrow(uterineShare.denominator());
    school::note(notes, "ANADAN KARDES", SchoolPoint::mushtaraka);
    school::appendShare(s, "ERKEK KARDES", s.fullBrothers, fraction(s.fullBrothers, 3 * heads));
    recordRuling(s, Heir::fullBrothers, Reason::maternalSiblingsThird);
    school::note(notes, "ERKEK KARDES", SchoolPoint::mushtaraka);
    if (s.fullSisters != 0) {
        school::appendShare(s, "KIZ KARDES", s.fullSisters, fraction(s.fullSisters, 3 * heads));
        recordRuling(s, Heir::fullSisters, Reason::maternalSiblingsThird);
        school::note(notes, "KIZ KARDES", SchoolPoint::mushtaraka);
    }
    s.residuary = {};
}

// The classical Maliki and Shafi'i view: with no residuary heir, what the
// sharers leave goes to the treasury instead of returning to them.
void leaveSurplusToTreasury(CalculationState& s, school::Notes& notes) {
    const Fraction total = school::sharersTotal(s);
    if (!s.residuary.empty() || !(total < fraction(1, 1))) {
        return;
    }
    for (int k = 1; k <= filledSlots(s); ++k) {
        const varistipi& sharer = s.sharers[static_cast<std::size_t>(k)];
        if (!isSpouse(sharer)) {
            school::note(notes, sharer.name, SchoolPoint::treasury);
        }
    }
    school::note(notes, HeirIdentity{}, SchoolPoint::treasury);
    school::appendShare(s, treasuryLabel, 1, fraction(1, 1) - total);
}

bool takesAsResiduary(const SchoolDivision& result, const DivisionLine& line) {
    const SchoolNote* note = result.noteFor(line.heirs);
    return note != nullptr && (note->point == SchoolPoint::grandfatherMukaseme ||
                               note->point == SchoolPoint::siblingsBesideGrandfather ||
                               note->point == SchoolPoint::muadde);
}

// The settled lines as the school lists them: the treasury apart, the
// grandfather and the siblings who share with him among the residuary heirs.
void readDivision(const CalculationState& s, SchoolDivision& result) {
    const Division settled = divisionOf(s);
    Division& division = result.division;
    division.clear();
    division.denominator = settled.denominator;
    for (const DivisionLine& line : settled.lines()) {
        if (line.label == treasuryLabel) {
            result.treasuryShare = line.share;
            continue;
        }
        DivisionLine copy = line;
        copy.residuary = line.residuary || takesAsResiduary(result, line);
        division.append(copy);
    }
    division.awlApplied = settled.awlApplied;
    division.denominatorBeforeAwl = settled.denominatorBeforeAwl;
    division.raddApplied = settled.raddApplied;
    division.spouseMotherFather = settled.spouseMotherFather;
}

} // namespace

const SchoolNote* SchoolDivision::noteFor(const HeirIdentity& heirs) const {
    for (const SchoolNote& note : notes.view()) {
        if (note.heirs == heirs) {
            return &note;
        }
    }
    return nullptr;
}

CalculationResult divideBySchool(CalculationState& state, const HeirEntries& entries,
                                 const ResiduaryAnswer& answer, SchoolChoice choice,
                                 SchoolDivision& result) {
    result.choice = choice;
    result.treasuryShare = 0;
    result.notes.clear();
    if (choice.school == School::hanafi) {
        const CalculationResult calculation = calculateOrRefuse(state, entries, answer);
        result.outcome = calculation.outcome;
        if (!calculation.refusal && calculation.outcome == Outcome::settled) {
            fillDivision(state, result.division);
        }
        return calculation;
    }
    const CalculationResult calculation = classifyOrRefuse(state, entries, answer);
    result.outcome = calculation.outcome;
    if (calculation.refusal || calculation.outcome == Outcome::distantKindred) {
        return calculation;
    }
    const SchoolRules rules = rulesOf(choice.school);
    school::applyGrandmothers(state, rules, result.notes);
    // A grandmother this school does not count may have been the only heir
    // beside a spouse: then the estate is the distant kindred's, as it is
    // when nobody but a spouse was entered.
    if (belongsToDistantKindred(state)) {
        result.outcome = Outcome::distantKindred;
        return {Outcome::distantKindred, std::nullopt};
    }
    bool akdariyya = false;
    if (rules.grandfatherWithSiblings && school::grandfatherBesideSiblings(state)) {
        akdariyya = school::divideGrandfatherWithSiblings(state, result.notes).akdariyya;
    }
    if (rules.mushtaraka) {
        applyMushtaraka(state, result.notes);
    }
    if (treasuryView(choice)) {
        leaveSurplusToTreasury(state, result.notes);
    }
    settleForReport(state);
    readDivision(state, result);
    if (akdariyya) {
        // The sister's half raises the sixths to nine before the pooling.
        result.division.awlApplied = true;
        result.division.denominatorBeforeAwl = 6;
    }
    return calculation;
}

} // namespace harzel
