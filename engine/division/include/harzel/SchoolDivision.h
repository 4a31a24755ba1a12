// SPDX-License-Identifier: GPL-3.0-or-later
// One household divided by the school chosen: the same Division value every
// front end reads, what goes to the treasury, and a note on every line that
// the school divides otherwise than the Hanafi school, naming the rule.
#pragma once

#include "harzel/Calculation.h"
#include "harzel/Division.h"
#include "harzel/HeirIdentity.h"
#include "harzel/InlineVector.h"
#include "harzel/School.h"

#include <cstdint>
#include <span>

namespace harzel {

// The rules by which a school divides a line otherwise.
enum class SchoolPoint : std::uint8_t {
    grandfatherMukaseme,         // the grandfather shares with the siblings as a brother
    grandfatherThird,            // a third of the estate
    grandfatherThirdOfRemainder, // a third of what the sharers leave
    grandfatherSixth,            // a sixth of the estate
    siblingsBesideGrandfather,   // the siblings take what the grandfather leaves
    muadde,                      // the full siblings take back what the consanguine received
    akdariyya,                   // the grandfather and the sister pool their shares 2 : 1
    mushtaraka,                  // the full siblings share the uterine third per head
    grandmotherBesideHerSon,     // the father's mother inherits while the father lives
    grandmothersShare,  // a nearer paternal grandmother does not exclude a farther maternal one
    grandmotherNotHeir, // the father's father's mother does not inherit
    treasury,           // the surplus goes to the treasury
};

struct SchoolNote {
    HeirIdentity heirs; // the line's classes; empty for the treasury
    SchoolPoint point = SchoolPoint::treasury;
};

struct SchoolDivision {
    SchoolChoice choice;
    Outcome outcome = Outcome::settled;
    Division division;
    // Over division.denominator: what the sharers leave, under the classical
    // view, to the public treasury.
    std::int64_t treasuryShare = 0;
    InlineVector<SchoolNote, 8> notes;

    // The rule by which the school divides the classes of a line otherwise,
    // or none.
    const SchoolNote* noteFor(const HeirIdentity& heirs) const;
};

// Classifies the entries, takes the residuary answer and settles the
// household by the school chosen, refusing as calculateOrRefuse refuses. A
// Hanafi choice is calculateOrRefuse itself. A case of the distant kindred
// stops there (outcome distantKindred), as calculateOrRefuse does.
CalculationResult divideBySchool(CalculationState& state, const HeirEntries& entries,
                                 const ResiduaryAnswer& answer, SchoolChoice choice,
                                 SchoolDivision& result);

} // namespace harzel
