// SPDX-License-Identifier: GPL-3.0-or-later
// The persons and families of a GEDCOM 5.5.1 file, as genealogy programs
// export them. Both sides of every link are merged when the file is read: a
// child listed under FAM CHIL and one pointing to it with INDI FAMC are the
// same link, so the two lists agree whichever side the program wrote.
#pragma once

#include "harzel/FamilyTree.h"
#include "harzel/GedcomDate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::genealogy {

// How a child is the child of one partner of a family: by birth, by
// adoption (PEDI adopted, ADOP, Gramps' _FREL/_MREL Adopted), or not at all
// (a foster or sponsored child, a stepchild of that partner). In the order
// of nearness: the nearest of a person's links to one parent decides.
enum class Pedigree { birth, adopted, foster, step };

struct ChildLink {
    std::string family; // the FAM xref, "@F1@"
    Pedigree father = Pedigree::birth;
    Pedigree mother = Pedigree::birth;
};

// BIRT or DEAT as read: present, with or without a date.
struct GedcomEvent {
    std::optional<GedcomDate> date;
};

struct GedcomPerson {
    std::string xref;                  // "@I1@"
    std::string name;                  // the first NAME, slashes around the surname removed
    std::vector<ChildLink> childOf;    // FAMC, in the file's order
    std::vector<std::string> spouseIn; // FAMS, in the file's order
    std::size_t line = 0;
    statute::Sex sex = statute::Sex::unknown;
    bool stillborn = false; // DEAT with "AGE STILLBORN": born dead

    // BIRT and DEAT, their dates read from the text as written each time
    // they are asked for. "1 DEAT Y" or a DEAT without date: dead, the date
    // unknown.
    std::optional<GedcomEvent> birth() const { return event(0); }
    std::optional<GedcomEvent> death() const { return event(1); }
    bool born() const { return (events_ & hasBirth) != 0; }
    bool dead() const { return (events_ & hasDeath) != 0; }
    // `dateText`: the DATE line's value, none when the event has no DATE.
    void setBirth(std::optional<std::string_view> dateText);
    void setDeath(std::optional<std::string_view> dateText);

private:
    // Kept as the file writes them: two dates read take 180 bytes, their
    // texts about twenty, and a file of a million persons is read into
    // little more room than its own.
    static constexpr unsigned char hasBirth = 1, birthDated = 2, hasDeath = 4, deathDated = 8;
    std::optional<GedcomEvent> event(int which) const;

    std::string dates_; // the birth's date text, then the death's
    std::uint32_t birthLength_ = 0;
    unsigned char events_ = 0;
};

struct GedcomFamily {
    std::string xref;
    std::string husband; // empty: none in the file
    std::string wife;
    std::vector<std::string> children; // CHIL, in the file's order
    bool divorced = false;             // DIV
    std::size_t line = 0;
};

// What the reader read although the file breaks the standard, or could
// not read as written, with its line: the user is shown every one.
struct GedcomWarning {
    std::size_t line = 0; // 1-based; 0 when not on one line
    std::string message;  // "GEDCOM dosyasının 12. satırı: ..."
};

struct Gedcom {
    std::vector<GedcomPerson> persons; // in the file's order
    std::vector<GedcomFamily> families;
    std::vector<GedcomWarning> warnings; // in the order of their lines
    std::string charset;                 // the set the file was read in: "ANSEL", "Windows-1252"...

    const GedcomPerson* person(std::string_view xref) const;
    const GedcomFamily* family(std::string_view xref) const;

    // Filled by the reader: the positions of the persons and of the
    // families in the order of their xrefs, searched by halves. Four bytes a
    // record, where a map of xrefs would take twenty times that.
    std::vector<std::uint32_t> personOrder;
    std::vector<std::uint32_t> familyOrder;
};

} // namespace harzel::genealogy
