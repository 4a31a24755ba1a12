// SPDX-License-Identifier: GPL-3.0-or-later
// A family saved to a file (".harzel"): the tree as --family takes it, with
// the estate and what is taken out of it, as a batch "family" line gives
// them. One JSON object:
//   {"harzel": 1, "deceased": "…", "family": {…}, "estate": "…",
//    "funeral": "…", "debts": "…", "bequest": "…", "heirsConsent": true,
//    "school": "shafii", "classical": true}
// "harzel" is the format's version; a file of a greater one was written by a
// newer program and is refused, not misread. The amounts are kept as written
// (plain notation, "1250000.50"); the front end reads them as it reads a
// typed amount.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"
#include "harzel/People.h"
#include "harzel/TreeValue.h"

#include <optional>
#include <string>

namespace harzel::statute {

// The version a tree is written in; a document of persons is written in
// peopleDocumentVersion, the greatest this program reads.
inline constexpr int familyDocumentVersion = 1;

struct FamilyDocument {
    FamilyTree tree;
    std::optional<std::string> deceasedName; // the tree itself names nobody at its top
    std::optional<std::string> estate;
    std::optional<std::string> funeral;
    std::optional<std::string> debts;
    std::optional<std::string> bequest;
    bool heirsConsent = false; // icazet to a bequest above a third
    DocumentSchool school;
    // A document of persons (format 2): the persons it was read from; the
    // tree is the one around its deceased.
    std::optional<PeopleDocument> people;
};

// The document as JSON text, every field of every person written, a later
// death as "laterDeath": {his family}; two spaces of indent, a closing line
// feed.
std::string familyDocumentJson(const FamilyDocument& document);

// The tree alone as --family reads it, written the same way.
std::string familyTreeJson(const FamilyTree& tree);

// Reads a document: the version first (a greater one is refused as newer),
// then its fields, then the tree as readFamilyTree reads it; a document of
// persons as readPeopleDocument reads it, into the tree around its deceased.
Refusable<FamilyDocument> readFamilyDocument(const TreeValue& value);

} // namespace harzel::statute
