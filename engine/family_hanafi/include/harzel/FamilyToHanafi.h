// SPDX-License-Identifier: GPL-3.0-or-later
// The same family tree counted for the Hanafi division: each living person
// into one of the 22 classes, the nearest agnatic residuary class (nephews,
// uncles, cousins) or a path of the distant kindred. The nearest agnates
// beyond the classes (a brother's son's son, an uncle's son's son) stand in
// the class of their line; the descendants of the male line take their
// generations from the nearest one present, however low. An adopted child
// and a person who is no blood relative take nothing under Hanafi law; the
// notes say why, where a person was counted in a class not his own, and
// every person the counts leave out.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"
#include "harzel/HeirClasses.h"
#include "harzel/KinRefusal.h"

#include <string>
#include <vector>

namespace harzel::statute {

// Where one person was counted, for one tie; none of the three: he takes
// nothing. A person related by two ties (a husband who is her uncle's son)
// has a place for each, and takes by both.
struct HanafiPlace {
    std::string key;      // as in the Civil Code's division
    int entryClass = -1;  // index into heirClasses
    int distantClass = 0; // 1..20, asabeNames
    std::string kinPath;  // "daughter.son"
};

struct HanafiFamily {
    HeirEntries entries = emptyEntries();
    int asabeClass = 0; // the nearest agnatic class with somebody alive; 0: none
    int asabeCount = 0;
    std::vector<KinEntry> kin; // one entry per path, with how many persons
    // Each living person in tree order, once for each tie he takes by; a tie
    // of the distant kindred only where he has no other.
    std::vector<HanafiPlace> places;
    std::vector<std::string> notes;
};

// Refuses a needed sex that is missing (SEX_MISSING) or one that contradicts
// the place or another entry of the same id (SEX_CONFLICT).
Refusable<HanafiFamily> familyToHanafi(const FamilyTree& tree);

} // namespace harzel::statute
