// SPDX-License-Identifier: GPL-3.0-or-later
// A family as genealogy programs hold it: persons, each once, and the unions
// that join two of them and hold their children. Every death in the family is
// a view of the same persons: the tree around one deceased at his date,
// derived from the unions (deceasedTree), which both laws divide.
//
// In a file (".harzel", format 2) and for --family:
//   {"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
//    "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"}, …],
//    "unions": [{"partners": ["P1", "P2"], "children": ["P3", {"id": "P4", "adopted": true}]}],
//    "estate": "1250000", "funeral": "20000", "debts": "30000", "bequest": "100000",
//    "heirsConsent": false}
// A date is "YYYY-MM-DD", "YYYY-MM" or "YYYY", "~" before it when it is
// approximate; "died": true says a person is dead at a date nobody knows,
// taken as before every death of the family.
//
// Heirs not yet known and deaths together, on a person:
//   "unborn": true   a child of a union still in the womb at the death (the
//                    deceased's child, or his father's: an unborn sibling);
//                    he has no dates of his own
//   "missing": true  a person gone missing (mafkûd) whose life is not known
//   "hermaphrodite": true
//                    a person whose sex cannot be told (hunsâ-i müşkil), his
//                    "sex" absent or "unknown" (in a tree, absent): the
//                    deceased's child, son's child, sibling or brother's
//                    child; divided as a male and as a female
//   "hermaphroditeView": "companions"
//                    beside "hermaphrodite": Hanafi law gives him half of
//                    each state's share, as Abû Yûsuf and Muhammad; without
//                    it (or "abuHanifa") the worse of his two states
//   "event": "E1"    died in one event with every person of the same id (an
//                    earthquake, a drowning): whatever their dates say, to
//                    the day, approximate or not, they do not inherit from
//                    each other (Hanafi law; TMK 29/2) ...
//   "diedAfter": "P7" ... unless the order is known: he outlived P7 (in one
//                    event or on one day), and so takes from P7's estate and
//                    P7 not from his.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"
#include "harzel/TreeValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::statute {

// The format a document of persons is written in.
inline constexpr int peopleDocumentVersion = 2;

// A date as far as it is known: the first and the last day it may name.
struct FamilyDate {
    bool known = true; // false: "died": true, the date unknown
    bool approximate = false;
    DeathDate earliest;
    DeathDate latest;
    std::string text; // as written

    bool exact() const { return known && !approximate && earliest == latest; }
    bool operator==(const FamilyDate& other) const {
        return text == other.text && known == other.known;
    }
};

struct PersonRecord {
    std::string id;
    std::string name;
    Sex sex = Sex::unknown;
    std::optional<FamilyDate> born;
    std::optional<FamilyDate> died;
    std::vector<std::string> unworthyOf;     // TMK 578, the Hanafi killer: their estates
    std::vector<std::string> disinheritedBy; // TMK 510-511
    // What the law of his date of death asks of his own estate.
    PropertyKind property = PropertyKind::unstated;
    SpouseChoice spouseChoice = SpouseChoice::unstated;
    std::optional<bool> art442;
    bool unborn = false;
    bool missing = false;
    HermaphroditeMark hermaphrodite = HermaphroditeMark::none;
    std::string event;     // the id of the event he died in; empty: none
    std::string diedAfter; // the id of one he is known to have outlived

    bool operator==(const PersonRecord&) const = default;
};

struct UnionChild {
    std::string id;
    bool adopted = false;      // by both partners
    bool outOfWedlock = false; // of his father, for the old Civil Code (743 art. 443)
    Paternity paternity = Paternity::unstated;

    bool operator==(const UnionChild&) const = default;
};

struct FamilyUnion {
    std::vector<std::string> partners; // at most two ids; none: parents nobody knows
    std::vector<UnionChild> children;
    std::optional<FamilyDate> married;
    std::optional<FamilyDate> divorced;

    bool operator==(const FamilyUnion&) const = default;
};

struct People {
    std::vector<PersonRecord> persons;
    std::vector<FamilyUnion> unions;

    bool operator==(const People&) const = default;
};

// The school whose law divides the family's Hanafi side, as a file writes
// it ("school": "shafii", "classical": true): empty for none written, which
// is the Hanafi school.
struct DocumentSchool {
    std::string code; // "", "hanafi", "shafii", "maliki", "hanbali"
    bool classical = false;

    bool operator==(const DocumentSchool&) const = default;
};

// Reads "school" and "classical" of a document's object into *school.
std::optional<FamilyRefusal> readDocumentSchool(const TreeValue& object, DocumentSchool& school);

struct PeopleDocument {
    People people;
    std::string deceased;              // an id of people.persons
    std::optional<FamilyDate> divided; // none: today
    std::optional<std::string> estate; // amounts as written
    std::optional<std::string> funeral;
    std::optional<std::string> debts;
    std::optional<std::string> bequest;
    bool heirsConsent = false;
    DocumentSchool school;

    bool operator==(const PeopleDocument&) const = default;
};

// Reads a document of format 2, checking the family as a whole: an id of
// two persons, a union with one partner twice or with a partner among its
// children, a person who is his own ancestor, a woman with two husbands
// alive, each refused with the persons' names.
Refusable<PeopleDocument> readPeopleDocument(const TreeValue& value);

// The document as JSON text that reads back as the same document.
std::string peopleDocumentJson(const PeopleDocument& document);

// The day the estate is divided: the document's, else today.
DeathDate divisionDate(const PeopleDocument& document);

// The tree around the deceased at his death, each person under his id: who
// is alive follows from the dates; an heir who died after him and before
// the division carries the tree around him at his own death (laterDeath),
// once, at his first place. Refuses a deceased without his exact date of
// death and a date that does not say whether a person outlived him.
Refusable<FamilyTree> deceasedTree(const People& people, std::string_view deceased,
                                   DeathDate divided);

// Whether a JSON value is a document of persons (it says "harzel": 2 or
// more) rather than a tree.
bool isPeopleDocument(const TreeValue& value);

// A tree as --family takes it: a tree, or a document of persons whose
// deceased's tree is derived.
Refusable<FamilyTree> readFamilyInput(const TreeValue& value);

} // namespace harzel::statute
