// SPDX-License-Identifier: GPL-3.0-or-later
// One family tree divided by both laws and compared person by person: the
// Hanafi division (the tree counted into the classes; with later deaths the
// problems composed into one table of the first estate) beside the Civil
// Code's (with later deaths each share passed on by TMK 580/2). The window and
// the command line both show this value and decide nothing of their own.
//
// A later death: a person or the spouse alive at the deceased's death who
// died before the division carries his own family tree (laterDeath). Each
// living person's final part of the first estate is then what the table
// gives him (Hanafi) and what transmission gives him (Civil Code); persons
// are one person across the trees when they share an id.
#pragma once

#include "harzel/Division.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Explanation.h"
#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyToHanafi.h"
#include "harzel/FamilyTree.h"
#include "harzel/People.h"
#include "harzel/School.h"
#include "harzel/SchoolDivision.h"
#include "harzel/StatuteFraction.h"
#include "harzel/StatutoryAmounts.h"
#include "harzel/StatutoryDivision.h"
#include "harzel/StatutoryTransmission.h"
#include "harzel/Succession.h"
#include "harzel/SuccessionRefusal.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace harzel::family {

using statute::Fraction;

// Why a family is not compared: the tree's own refusal (its reading, its
// counting into the classes, the Civil Code's division, NOT_HEIR), the Hanafi
// calculation's refusal of the counted household, or the composition of the
// successive deaths' refusal, each with its own code. The message has no
// closing period; the front ends add it.
struct ComparisonRefusal {
    enum class Source { tree, hanafi, succession };

    Source source = Source::tree;
    statute::FamilyRefusal tree;  // Source::tree
    SuccessionRefusal succession; // Source::succession
    std::string message;          // every source: what the user reads
};

// A value or the reason it could not be made.
template <typename T> class Refusable {
public:
    Refusable(T value) : content_(std::move(value)) {}
    Refusable(ComparisonRefusal refusal) : content_(std::move(refusal)) {}

    bool refused() const { return std::holds_alternative<ComparisonRefusal>(content_); }
    explicit operator bool() const { return !refused(); }
    const T& value() const { return std::get<T>(content_); }
    T& value() { return std::get<T>(content_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const ComparisonRefusal& refusal() const { return std::get<ComparisonRefusal>(content_); }

private:
    std::variant<T, ComparisonRefusal> content_;
};

// One person of the family with both laws' parts of the first estate; one
// who takes nothing under either has zero parts and says why under each.
struct ComparedPerson {
    std::string key;  // the id, else the path of his first place (as the Civil Code's heir)
    std::string name; // as entered; may be empty
    std::string path; // his first place, in the tree he first appears in
    // How the heirs name him: his name and his place, "Ali, oğlu" (PlaceWords.h).
    std::string label;
    Fraction hanafi;
    // Why the Hanafi division gives him his part, in Turkish: the sentence of
    // the explanation for his line ("Kızı: ... (Nisâ 4/11)"), with what came
    // to him from a later death; for one who takes nothing, why not (his
    // class excluded, dead before the deceased, a killer).
    std::string hanafiReason;
    Fraction statutory; // his legal share (yasal miras payı), after transmission
    Fraction reserved;  // his reserved share (saklı pay)
    // The roles he takes in and their articles, in Turkish: "altsoy (TMK 495)";
    // a part passed on from a later death says whose: "Ali'nin mirasçısı
    // (TMK 580/2)". For one who takes nothing, why not with its article:
    // "1. zümre (altsoy) bulunduğundan mirasçı olmaz (TMK 496)".
    std::string statutoryBasis;
    // With an estate: what each division gives him, cut to the kuruş.
    std::optional<Kurus> hanafiAmount;
    std::optional<Kurus> statutoryAmount;

    // How far a division on Hanafi lines departs from the Code for him.
    Fraction difference() const { return hanafi - statutory; }
};

// What one person takes of one estate, by each law, as parts of the first
// estate: the first deceased's own, or a later deceased's (what he held of
// the first estate, passed on).
struct EstatePart {
    std::string from;     // the key of the deceased whose estate it is; the first
                          // deceased's id, empty when his tree names none
    std::string fromName; // as entered; may be empty
    Fraction hanafi;
    Fraction statutory;
    // With an estate: this part in money, each estate's amount apportioned
    // among its parts as the estate's settlement cuts them (EstateMoney).
    std::optional<Kurus> hanafiAmount;
    std::optional<Kurus> statutoryAmount;
};

// One estate in money by one law, with an estate given. The first estate's
// amount is what its heirs share (the net estate less the bequest paid); a
// later deceased's, what his parts of the earlier estates came to. The
// persons' amounts of it, `others` and `remainder` add up to `divided`.
struct EstateMoney {
    Kurus divided = 0;
    // The part no person of the family takes: the State's (TMK 501), or
    // under Hanafi law what no heir takes.
    Kurus others = 0;
    Kurus remainder = 0; // the kuruş that cutting each part to the kuruş leaves
};

// Each estate in order of death, the first deceased's first. A law's money is
// absent without an estate, under a law the estate is not divided by, for a
// later deceased who took nothing under it, or where the parts' common
// denominator passes 64 bits.
struct EstateAmounts {
    std::string from; // as EstatePart::from
    std::string fromName;
    std::optional<EstateMoney> hanafi;
    std::optional<EstateMoney> statutory;
};

// One person of the family, once, with what he takes of each estate under
// each law and his total: what the window, the page and the command line
// show as his row.
struct PersonRow {
    std::string key; // the id, else the path of his first place
    std::string name;
    std::string path;
    // He survived the deceased and died before the division: what he took
    // passed on, and his totals are nothing.
    bool diedBeforeDivision = false;
    // The estates he takes of under either law, the first deceased's first,
    // then the later deaths in order of death.
    std::vector<EstatePart> estates;
    Fraction hanafi; // his total: his ComparedPerson's figures
    Fraction statutory;
    std::optional<Kurus> hanafiAmount; // with an estate
    std::optional<Kurus> statutoryAmount;

    Fraction difference() const { return hanafi - statutory; }
};

// A person who survived the deceased and died before the division, with his
// own family's Civil Code division: what he took passes on by it.
struct LaterDeath {
    std::string key;
    std::string name;
    std::string path;               // where he stands in the tree that names him first
    statute::DeathDate deathDate;   // his own
    Fraction passed;                // what he held of the first estate when he died
    statute::StatutoryDivision own; // his estate divided among his own family
};

// The Hanafi side as the front ends show it: the school's side, when the
// family follows another school.
struct HanafiSide {
    SchoolChoice school;          // the school that divided it
    statute::HanafiFamily family; // the first tree counted; its notes say who was left out
    // The first estate's division: settled, or among the distant kindred
    // (division.kin); its explanation for a settled case.
    Division division;
    Explanation explanation;
    // By another school: its division, whose notes name the rule of each
    // line it divides otherwise; the persons' reasons say it.
    std::optional<SchoolDivision> bySchool;
    std::optional<EstateSettlement> amounts; // with an estate, over `division`
    bool deductionsGiven = false;            // funeral costs, debts or a bequest were entered
    // With later deaths: the problems built from the trees, one per death in
    // order of death, their composed table, the living persons with a part
    // (indices into successive->persons, in table order) and, with an
    // estate, their amounts in that order.
    std::optional<SuccessionInput> successiveInput;
    std::optional<SuccessionResult> successive;
    std::vector<int> successiveHeirs;
    std::optional<EstateSettlement> successiveAmounts;
    // Each person of the table (successive->persons) as the user knows him,
    // his name and key, "Mehmet (P3)", beside the table's own "M1 oğlu 1/2".
    std::vector<std::string> successiveLabels;
    // A later deceased left out of the table (he takes nothing of the first
    // estate under Hanafi law), and whom each later family's counting left out.
    std::vector<std::string> successiveNotes;
};

struct FamilyComparison {
    // Why the Civil Code does not divide this family, which Hanafi law
    // divides: a man's two to four wives alive at his death or at a later
    // death (TWO_SPOUSES: the Code knows one surviving spouse, TMK 145/1,
    // 147). Then the Civil Code's figures below are empty and nothing is
    // compared: persons hold each one's Hanafi part alone, and a front end
    // shows the Code's side as this reason, never as figures. None when both
    // laws divide.
    std::optional<statute::FamilyRefusal> statutoryRefusal;
    // The Civil Code's division of the first estate, after every later death
    // has passed on its share: its heirs are the living persons.
    statute::StatutoryDivision statutory;
    std::optional<statute::StatutoryAmounts> statutoryAmounts; // with an estate
    // The first estate's division before any share passed on, and each
    // later death in order of death. Without a later death `first` is
    // `statutory` and laterDeaths is empty.
    statute::StatutoryDivision first;
    std::vector<LaterDeath> laterDeaths;
    HanafiSide hanafi;
    // Every living person who takes under either law: the Civil Code's heirs
    // in the order of `statutory` (tree order, then those the later families
    // bring in), then those who take under Hanafi law alone.
    std::vector<ComparedPerson> persons;
    // Every person of the trees once, the first deceased aside: those of
    // `persons` in their order with the same totals, then the others in
    // tree order (the later deceased, and those who take nothing).
    std::vector<PersonRow> rows;
    // With an estate, each estate's money (the rows' parts carry their own).
    std::vector<EstateAmounts> estateAmounts;
    // Everyone else of the family, once, in tree order: those who take
    // nothing under either law (excluded, dead before the deceased, unworthy,
    // disinherited, or dead after him with their share passed on), each
    // with why under each law; then the living of the later families who
    // take nothing.
    std::vector<ComparedPerson> takingNothing;
    Fraction disposable; // the Civil Code's disposable part of the first estate
    // Both laws' notes, the Civil Code's first, in Turkish.
    std::vector<std::string> notes;
};

// The Civil Code's division in money when an estate is given: the entered
// figures as the statute's division takes them, for every front end.
std::optional<statute::StatutoryAmounts>
statutoryAmountsOf(const statute::StatutoryDivision& division,
                   const std::optional<EstateFigures>& figures);

// The Civil Code's division alone, each person of the family once: the rows
// and estates a comparison holds, without the Hanafi side, whose fractions
// are zero and whose amounts are absent. `first` is the first estate's
// division, `transmission` (null without later deaths) passes the later
// deaths' shares on, `amounts` (with an estate) are the living heirs'.
struct StatutoryRows {
    std::vector<PersonRow> rows;
    std::vector<EstateAmounts> estateAmounts;
};
StatutoryRows statutoryRows(const statute::FamilyTree& tree,
                            const statute::StatutoryDivision& first,
                            const statute::StatutoryDivision& living,
                            const statute::Transmission* transmission,
                            const std::optional<statute::StatutoryAmounts>& amounts);

// Whether any person of the tree carries a later death.
bool hasLaterDeaths(const statute::FamilyTree& tree);

// Divides the tree read by readFamilyTree by both laws, with amounts when an
// estate is given, and compares them. Refuses the first fault: the counting
// into the classes (SEX_MISSING, SEX_CONFLICT), the Civil Code's division
// (OVERFLOW; TWO_SPOUSES, a man's wives, which divideByBothLaws divides by
// Hanafi law), a later death that the later families do not allow
// (BAD_INPUT), the Hanafi calculation, the composition of the successive
// deaths (its code and message, as --successive gives them), a later death
// of someone who takes nothing of the first estate under either law
// (NOT_HEIR), a person marked unborn or missing (BAD_INPUT: such a family
// is held, see HeldFamily.h). One who takes nothing under one law only is no refusal: he
// stays out of that law's passing with a note (the Code's notes, or
// successiveNotes); nor is one who takes nothing under either in a tree
// derived from persons (FamilyTree::derived), whose dates alone make him a
// later death: both notes say he is left out.
//
// With another school than the Hanafi, that side is the school's division
// (divideBySchool; the distant kindred by tenzîl), the Civil Code's column
// of mülk before 1926 stays the Hanafi feraiz of its time, and a family with
// a later death is refused (laterDeathsHanafiOnly): the table of successive
// deaths divides each death by Hanafi law.
Refusable<FamilyComparison> compareFamily(const statute::FamilyTree& tree,
                                          const std::optional<EstateFigures>& figures,
                                          SchoolChoice school = {});

// As compareFamily, but a family that Hanafi law divides and the Civil Code
// cannot (statutoryRefusal) is the Hanafi side with the Code's reason, not a
// refusal: compareFamily refuses it with that reason.
Refusable<FamilyComparison> divideByBothLaws(const statute::FamilyTree& tree,
                                             const std::optional<EstateFigures>& figures,
                                             SchoolChoice school = {});

// Why a family with a later death is divided by the Hanafi school alone.
inline constexpr std::string_view laterDeathsHanafiOnly =
    "Sonradan ölen mirasçısı olan aile yalnız Hanefî mezhebine göre bölünür: ardışık ölümlerin "
    "(münâsaha) tablosu her ölümü Hanefî bölümüyle kurar";

// The school a family's file names ("shafii"), the Hanafi school when it
// names none.
SchoolChoice schoolOf(const statute::DocumentSchool& school);

} // namespace harzel::family
