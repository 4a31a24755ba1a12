// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a GEDCOM file: no input may crash or hang the reader. A
// refused file carries a message; a file read has both sides of every link
// agree, and the family tree around its first person holds or lists every
// person of the file, each once, unless it is refused as too large. Read
// into persons and unions, every person of the file is one person, every
// union's persons are among them, and the tree the division derives from
// them is made or refused with a message.
#include "harzel/DeceasedCandidates.h"
#include "harzel/FamilyAround.h"
#include "harzel/GedcomPeople.h"
#include "harzel/GedcomReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace harzel::genealogy;

// Feeds arbitrary bytes to the GEDCOM reader and checks what comes back. A file that is read goes
// through checkLinks, which tests that its records refer to each other consistently, and then
// through checkTree, which places the family around the first person and accounts for everybody
// else. Refusals are normal results but must carry a message. A broken rule ends in an abort with
// the identifier concerned.
[[noreturn]] void fail(std::string_view what, std::string_view detail = {}) {
    std::cerr << what << ": " << detail << '\n';
    std::abort();
}

// Declared ahead because the overload for an optional person calls this one for his children
// before its definition.
void collect(const std::vector<harzel::statute::Person>& persons, std::multiset<std::string>& ids);

void collect(const std::optional<harzel::statute::Person>& person,
             std::multiset<std::string>& ids) {
    if (person) {
        ids.insert(person->id);
        collect(person->children, ids);
    }
}

// Goes down through the children of each person, so one call gathers a whole branch. An empty list
// ends the descent.
void collect(const std::vector<harzel::statute::Person>& persons, std::multiset<std::string>& ids) {
    for (const harzel::statute::Person& person : persons) {
        ids.insert(person.id);
        collect(person.children, ids);
    }
}

void checkLinks(const Gedcom& gedcom) {
    for (const GedcomFamily& family : gedcom.families) {
        for (const std::string& child : family.children) {
            const GedcomPerson* person = gedcom.person(child);
            // The null test must come first, as it also catches a family that names a child with
            // no record of his own.
            if (person == nullptr ||
                std::none_of(person->childOf.begin(), person->childOf.end(),
                             [&](const ChildLink& link) { return link.family == family.xref; })) {
                fail("a child without his link to the family", child);
            }
        }
    }
    for (const GedcomPerson& person : gedcom.persons) {
        for (const ChildLink& link : person.childOf) {
            const GedcomFamily* family = gedcom.family(link.family);
            // The opposite direction of the loop above: a person may not claim a family that
            // leaves him out. Together the two loops catch a link kept on one side only.
            if (family == nullptr || std::find(family->children.begin(), family->children.end(),
                                               person.xref) == family->children.end()) {
                fail("a link to a family that does not list the child", person.xref);
            }
        }
        for (const std::string& xref : person.spouseIn) {
            const GedcomFamily* family = gedcom.family(xref);
            // Either role will do, since a person's spouseIn does not say whether he is the
            // husband or the wife there.
            if (family == nullptr ||
                (family->husband != person.xref && family->wife != person.xref)) {
                fail("a spouse the family does not name", person.xref);
            }
        }
    }
}

void checkTree(const Gedcom& gedcom, const GedcomPerson& deceased) {
    const GedcomResult<PlacedFamily> placed = familyAround(gedcom, deceased.xref);
    // The refusal has to be handled before the tree is read, as a refused result has no family to
    // look at.
    if (placed.refused()) {
        if (placed.fault().message.empty()) {
            fail("a refusal without a message");
        }
        return; // too large: a value, not a crash
    }
    // Gathers the identifiers from all branches of the tree first, because the checks below ask
    // whether a person is anywhere in it, not in which place.
    std::multiset<std::string> inTree;
    const harzel::statute::FamilyTree& tree = placed->tree;
    for (const auto& spouse : tree.spouses) {
        inTree.insert(spouse.id);
    }
    collect(tree.children, inTree);
    collect(tree.father, inTree);
    collect(tree.mother, inTree);
    collect(tree.siblings, inTree);
    collect(tree.grandparents.paternalGrandfather, inTree);
    collect(tree.grandparents.paternalGrandmother, inTree);
    collect(tree.grandparents.paternalChildren, inTree);
    collect(tree.grandparents.maternalGrandfather, inTree);
    collect(tree.grandparents.maternalGrandmother, inTree);
    collect(tree.grandparents.maternalChildren, inTree);
    // The tree is drawn around the deceased, so he is its centre and not one of its members. The
    // last loop leaves him out for the same reason.
    if (inTree.contains(deceased.xref)) {
        fail("the deceased in his own tree", deceased.xref);
    }
    std::set<std::string> unplaced;
    for (const UnplacedPerson& person : placed->unplaced) {
        // insert().second is false when the identifier was already there, which exposes a person
        // listed twice. The set filled here is also what the next loop searches, so this loop has
        // to run first.
        if (inTree.contains(person.xref) || !unplaced.insert(person.xref).second ||
            person.why.empty()) {
            fail("an unplaced person placed, listed twice or without why", person.xref);
        }
    }
    // Closes the account: with persons A, B and C and A deceased, B and C must each be in the tree
    // or among the unplaced. A person lost without a word would otherwise go unnoticed.
    for (const GedcomPerson& person : gedcom.persons) {
        if (person.xref != deceased.xref && !inTree.contains(person.xref) &&
            !unplaced.contains(person.xref)) {
            fail("a person dropped", person.xref);
        }
    }
}

void checkPeople(const Gedcom& gedcom, const GedcomPerson& deceased) {
    const GedcomResult<GedcomPeople> people = gedcomPeople(gedcom, deceased.xref);
    if (people.refused()) {
        if (people.fault().message.empty()) {
            fail("a refusal without a message");
        }
        return;
    }
    const harzel::statute::People& persons = people->document.people;
    std::set<std::string> ids;
    for (const harzel::statute::PersonRecord& person : persons.persons) {
        if (!ids.insert(person.id).second) {
            fail("a person twice", person.id);
        }
    }
    if (ids.size() != gedcom.persons.size()) {
        fail("a person dropped");
    }
    for (const harzel::statute::FamilyUnion& joint : persons.unions) {
        for (const std::string& partner : joint.partners) {
            if (!ids.contains(partner)) {
                fail("a partner nobody", partner);
            }
        }
        for (const harzel::statute::UnionChild& child : joint.children) {
            if (!ids.contains(child.id)) {
                fail("a child nobody", child.id);
            }
        }
    }
    const auto tree = harzel::statute::deceasedTree(persons, people->document.deceased,
                                                    harzel::statute::DeathDate{2100, 1, 1});
    if (tree.refused() && tree.refusal().message.empty()) {
        fail("a tree refused without a message");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const GedcomResult<Gedcom> gedcom = readGedcom(bytes);
    if (gedcom.refused()) {
        if (gedcom.fault().message.empty()) {
            fail("a refused file without a message");
        }
        return 0;
    }
    checkLinks(*gedcom);
    if (deceasedCandidates(*gedcom).size() != gedcom->persons.size()) {
        fail("a candidate missing");
    }
    if (!gedcom->persons.empty()) {
        checkTree(*gedcom, gedcom->persons.front());
        checkPeople(*gedcom, gedcom->persons.front());
    }
    return 0;
}
