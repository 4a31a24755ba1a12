// SPDX-License-Identifier: GPL-3.0-or-later
// A family with one heir not yet known: a child in the womb (a person marked
// unborn: the deceased's child, a son's child, or a sibling), a missing
// person (marked missing) or a hermaphrodite whose sex cannot be told (a
// child, a son's child, a sibling or a brother's child). The family is
// divided by both laws once for each outcome (a son born, a daughter, a
// stillbirth; him alive, him dead; him a male, a female), each with its
// later deaths: a person who survived the deceased and died before the
// division passes his share on in every outcome, and the heir not yet known
// stands in the later deceased's tree too when it names him by his id. The
// Hanafi side is then held as a single division is held (HeldDivision.h):
// each person paid now the least of every outcome, the rest kept back over
// one common denominator. The Civil Code's side beside it: the division
// waits for the birth (TMK 643), or the missing heir's share is managed for
// him (TMK 586); the hermaphrodite's sex changes no share under the Code,
// which divides once. The missing person's own estate is not divided.
#pragma once

#include "harzel/EstateSettlement.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyTree.h"
#include "harzel/HeldDivision.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::family {

struct HeldFamilyOutcome {
    OutcomeKind kind = OutcomeKind::stillborn;
    FamilyComparison comparison; // the whole family divided by both laws in this outcome
};

// The Civil Code's side of a held family.
struct HeldStatute {
    // The child in the womb: nothing is divided until the birth (TMK 643);
    // each outcome's division is shown.
    bool postponed = false;
    // The missing heir: the Code divides with him counted, and his share is
    // managed for him (TMK 586/1) until he returns or is declared absent.
    std::optional<Fraction> held;
    // The hermaphrodite: the Code's shares do not depend on sex (TMK 495/2,
    // 496), so it divides once, nothing held (the first outcome's division).
    bool divided = false;
};

struct HeldFamily {
    // The Hanafi side: a share for each person who takes in any outcome,
    // in the order the outcomes first list him, the heir not yet known last;
    // its outcomes are each outcome's Hanafi division of the first estate.
    HeldDivision hanafi;
    std::optional<EstateSettlement> amounts; // with an estate: what is paid now, and kept
    bool deductionsGiven = false;
    std::vector<HeldFamilyOutcome> outcomes; // in the order of hanafi.outcomes
    HeldStatute statutory;
    // Why each law holds what it holds, with the sources: the Hanafi rule's
    // notes (heldDivisionNotes), then the Civil Code's articles.
    std::vector<std::string> notes;
    // Whom the counting of each outcome left out, each note once (the
    // ordinary family result's "familyNotes").
    std::vector<std::string> familyNotes;
};

// Whether a person or a spouse of the tree, or of a later deceased's, is
// marked unborn, missing or a hermaphrodite.
bool hasUncertainHeir(const statute::FamilyTree& tree);

// Divides a family with one heir not yet known. Refuses a second one (two
// heirs not yet known are not divided together), an unborn child who is
// not the deceased's child, a son's child or a sibling, a hermaphrodite who
// is not one of those nor a brother's child, an heir not yet known who is
// himself a later deceased, one marked only in a later deceased's tree (the
// first deceased's heir not yet known alone is held), a deceased who is
// himself marked missing, and whatever either law refuses of an outcome
// (its own code and message).
Refusable<HeldFamily> divideHeldFamily(const statute::FamilyTree& tree,
                                       const std::optional<EstateFigures>& figures);

// With later deaths: what each outcome's shares are, and when the child in
// the womb inherits from the later deceased too.
std::string_view heldLaterDeathsNote();

// The Civil Code's sentences for the held family, each with its article.
std::vector<std::string> heldStatuteNotes(UncertainKind kind);

} // namespace harzel::family
