// SPDX-License-Identifier: GPL-3.0-or-later
// The persons of a GEDCOM file offered when the user picks the deceased:
// those the file records as dead first, each group in the file's order.
#pragma once

#include "harzel/Gedcom.h"

#include <cstddef>
#include <string>
#include <vector>

namespace harzel::genealogy {

struct DeceasedCandidate {
    std::string xref;
    std::string name;
    std::string birth; // the BIRT date as written; empty when none
    std::string death; // the DEAT date as written; empty when none or unknown
    bool dead = false; // DEAT present, with or without date
};

std::vector<DeceasedCandidate> deceasedCandidates(const Gedcom& gedcom);

// The same one at a time, for a file of a million persons: the positions
// in Gedcom::persons in the order they are offered, and each candidate.
std::vector<std::size_t> deceasedOrder(const Gedcom& gedcom);
DeceasedCandidate deceasedCandidate(const GedcomPerson& person);

} // namespace harzel::genealogy
