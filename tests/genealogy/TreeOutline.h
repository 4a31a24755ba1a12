// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree written short, to compare with what the file says: each
// person as his xref, "+" alive or "-" dead, "a" when adopted, and his
// children in braces: "@I1@+{@I2@-,@I3@+a}".
#pragma once

#include "harzel/FamilyAround.h"
#include "harzel/GedcomReader.h"

#include <optional>
#include <string>
#include <vector>

namespace harzel::genealogy::test {

std::string outline(const statute::Person& person);
std::string outline(const std::vector<statute::Person>& persons);
std::string outline(const std::optional<statute::Person>& person); // "" when none
std::string outline(const std::vector<statute::Spouse>& spouses);

// "xref: why" for each unplaced person, "xref: note" for each note.
std::vector<std::string> unplacedRows(const PlacedFamily& family);
std::vector<std::string> noteRows(const PlacedFamily& family);

// Every xref the tree holds, the deceased's own not included.
std::vector<std::string> placedIds(const statute::FamilyTree& tree);

// The file in tests/genealogy/data, read; the test fails when it cannot be.
Gedcom readDataFile(const std::string& name);

} // namespace harzel::genealogy::test
