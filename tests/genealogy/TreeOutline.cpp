// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeOutline.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace harzel::genealogy::test {
namespace {

// Depth first: a person's id comes before those of his descendants. Ids are appended to what is
// already there, so successive calls build one list.
void collect(const std::vector<statute::Person>& persons, std::vector<std::string>& ids) {
    for (const statute::Person& person : persons) {
        ids.push_back(person.id);
        collect(person.children, ids);
    }
}

void collect(const std::optional<statute::Person>& person, std::vector<std::string>& ids) {
    if (person) {
        ids.push_back(person->id);
        collect(person->children, ids);
    }
}

} // namespace

// The marks have a fixed order: life sign, then "a", then braces, which are left out for a
// childless person. A dead adoptee @I2@ with a living child @I3@ gives "@I2@-a{@I3@+}".
std::string outline(const statute::Person& person) {
    std::string text = person.id;
    text += person.alive ? '+' : '-';
    if (person.adopted) {
        text += 'a';
    }
    if (!person.children.empty()) {
        text += '{';
        text += outline(person.children);
        text += '}';
    }
    return text;
}

std::string outline(const std::vector<statute::Person>& persons) {
    std::string text;
    for (const statute::Person& person : persons) {
        // Empty text marks the first person, since an outline holds at least a life sign.
        if (!text.empty()) {
            text += ',';
        }
        text += outline(person);
    }
    return text;
}

std::string outline(const std::optional<statute::Person>& person) {
    return person ? outline(*person) : std::string();
}

std::string outline(const std::vector<statute::Spouse>& spouses) {
    std::string text;
    for (const statute::Spouse& spouse : spouses) {
        if (!text.empty()) {
            text += ',';
        }
        text += spouse.id;
        text += spouse.alive ? '+' : '-';
    }
    return text;
}

std::vector<std::string> unplacedRows(const PlacedFamily& family) {
    std::vector<std::string> rows;
    for (const UnplacedPerson& person : family.unplaced) {
        rows.push_back(person.xref + ": " + person.why);
    }
    return rows;
}

std::vector<std::string> noteRows(const PlacedFamily& family) {
    std::vector<std::string> rows;
    for (const PersonNote& note : family.notes) {
        rows.push_back(note.xref + ": " + note.note);
    }
    return rows;
}

// An id is not checked against those already collected, so a person placed twice is listed twice.
std::vector<std::string> placedIds(const statute::FamilyTree& tree) {
    std::vector<std::string> ids;
    for (const statute::Spouse& spouse : tree.spouses) {
        ids.push_back(spouse.id);
    }
    collect(tree.children, ids);
    collect(tree.father, ids);
    collect(tree.mother, ids);
    collect(tree.siblings, ids);
    const statute::Grandparents& grandparents = tree.grandparents;
    collect(grandparents.paternalGrandfather, ids);
    collect(grandparents.paternalGrandmother, ids);
    collect(grandparents.paternalChildren, ids);
    collect(grandparents.maternalGrandfather, ids);
    collect(grandparents.maternalGrandmother, ids);
    collect(grandparents.maternalChildren, ids);
    return ids;
}

Gedcom readDataFile(const std::string& name) {
    // Binary mode hands the reader the file's line ends and bytes unchanged on every platform.
    std::ifstream file(std::string(HARZEL_GEDCOM_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Reading through rdbuf() leaves the stream's own state alone, so good() still tells whether
    // the file was opened.
    EXPECT_TRUE(file.good()) << name;
    const GedcomResult<Gedcom> gedcom = readGedcom(bytes.str());
    // A fault is asked for only when there is no value. EXPECT lets the function go on after a
    // failure, so the caller then gets an empty Gedcom.
    EXPECT_FALSE(gedcom.refused()) << name << ": " << (gedcom ? "" : gedcom.fault().message);
    return gedcom ? *gedcom : Gedcom{};
}

} // namespace harzel::genealogy::test
