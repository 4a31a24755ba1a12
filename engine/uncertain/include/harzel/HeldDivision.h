// SPDX-License-Identifier: GPL-3.0-or-later
// An estate with an heir who is not yet known: a child in the womb (haml), a
// missing person (mafkûd) or a hermaphrodite whose sex cannot be told
// (hunsâ-i müşkil). Hanafi law divides it now and keeps back what may still
// change hands: each outcome is divided as a single death is divided, every
// outcome is taken over one common denominator, each heir is paid now what
// the rule of his case gives him, and the rest waits for the fact.
#pragma once

#include "harzel/Calculation.h"
#include "harzel/Division.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Explanation.h"
#include "harzel/HeirClasses.h"
#include "harzel/KinRefusal.h"
#include "harzel/KinTerms.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harzel {

enum class UncertainKind : std::uint8_t { unborn, missing, hermaphrodite };

// Where a child in the womb or a hermaphrodite stands: a male class and the
// female class beside it. A uterine sibling takes the same as a brother or a
// sister, so his sex changes nothing.
enum class UncertainPlace : std::uint8_t {
    child,           // the deceased's own
    sonsChild,       // a son's widow with child
    sonsSonsChild,   // a son's son's widow with child
    fullSibling,     // the deceased's mother with child by his father
    paternalSibling, // the father's widow with child by him
    maternalSibling, // the mother with child by another husband
    // A brother's child, only as a hermaphrodite: as a male the brother's son,
    // an agnate of the distant residuary class; as a female the brother's
    // daughter, one of the distant kindred.
    fullBrothersChild,
    paternalBrothersChild,
};

// Whose view divides the hermaphrodite's estate: Abû Hanîfe's, on which the
// fatwa is given (the worse of his two states), or the two companions' (half
// of each state's share).
enum class HermaphroditeView : std::uint8_t { abuHanifa, companions };

struct UncertainHeir {
    UncertainKind kind = UncertainKind::unborn;
    UncertainPlace place = UncertainPlace::child; // unborn and hermaphrodite
    // The missing person: the index in heirClasses of the class he is counted
    // in; he is one of the persons its entry counts.
    int missingClass = -1;
    HermaphroditeView view = HermaphroditeView::abuHanifa;
    // In a family: the person not yet known, by his key and name.
    std::string personKey = {};
    std::string personName = {};
};

// A household as the entry window or a batch line gives it, with the heir
// not yet known. The unborn child and the hermaphrodite are not among the
// counts; the missing person is.
struct UncertainCase {
    HeirEntries entries = emptyEntries();
    ResiduaryAnswer residuary;
    // The distant kindred, for an outcome in which nobody but a spouse inherits.
    std::vector<KinEntry> kin;
    KinMethod method = KinMethod::muhammad;
    UncertainHeir heir;
};

enum class OutcomeKind : std::uint8_t {
    bornSon,      // the child is born a son
    bornDaughter, // born a daughter
    stillborn,    // born dead, or no child
    alive,        // the missing person is alive
    dead,         // he died before the deceased
    asMale,       // the hermaphrodite counted a male
    asFemale,     // counted a female
};

struct HeldOutcome {
    OutcomeKind kind = OutcomeKind::stillborn;
    Division division;
    Explanation explanation; // empty for a division among the distant kindred
    // This division's shares times `scale` are over the held denominator.
    std::int64_t scale = 1;
};

// Persons whose share is the same in every outcome: those of one entered
// class, of the distant residuary class, one relative of the distant
// kindred, or the heir not yet known himself.
struct HeldShare {
    int entryClass = -1;    // index into heirClasses; -1 for the others
    int distantClass = 0;   // 1..20 for the distant residuary class
    std::string kinPath;    // a relative of the distant kindred
    bool uncertain = false; // the heir not yet known
    // A person of a family, one a group: his key and how the heirs name him
    // ("Ali, oğlu"); the entry class and the others are then unset.
    std::string personKey = {};
    std::string personLabel = {};
    std::int32_t count = 0;
    // Each person's share in each outcome, over the held denominator, in the
    // order of the outcomes.
    std::vector<std::int64_t> byOutcome;
    std::int64_t now = 0; // what each person is paid now, over the same denominator
};

struct HeldDivision {
    UncertainHeir heir;
    std::int64_t denominator = 1;
    std::vector<HeldShare> shares;
    std::int64_t reserve = 0; // kept back until the fact is known
    std::vector<HeldOutcome> outcomes;
    // The hermaphrodite by Abû Hanîfe's view: the outcome everyone is paid by.
    std::optional<std::size_t> paidBy;
};

struct HeldRefusal {
    // "UNCERTAIN_PLACE", "UNCERTAIN_CLASS", "OVERFLOW" or the kindred's code;
    // empty for a refused entry, as a case's refusals are.
    std::string_view code;
    std::string message; // in Turkish, no closing period
};

struct HeldResult {
    std::optional<HeldDivision> division;
    HeldRefusal refusal; // when division is empty
};

// Divides every outcome and takes what is paid now and what is kept back.
HeldResult divideWithUncertainHeir(const UncertainCase& uncertainCase);

// What is paid now and what is kept back, once every outcome is divided and
// each share's byOutcome is over the division's denominator: the least of
// every outcome for the unborn child and the missing person (the heir not
// yet known himself nothing), the worse state for the hermaphrodite (or half
// of each by the two companions). A family's division comes here too.
void payNow(HeldDivision& division);

// The estate settled over what is paid now: a line for each group of
// `shares` in their order, then the reserve as a line of its own, each cut to
// the kuruş after the funeral costs, the debts and the bequest.
EstateSettlement settleHeldDivision(const EstateFigures& figures, const HeldDivision& division);

// "oğlan doğarsa", "sağ ise", "erkek sayılırsa" ...
std::string_view outcomeText(OutcomeKind kind);
// "bornSon", "alive", "asMale" ...
std::string_view outcomeKey(OutcomeKind kind);
// "unborn", "missing", "hermaphrodite"
std::string_view uncertainKindKey(UncertainKind kind);
// The report's label of the heir not yet known: "HAML", "MEFKUD", "HUNSA".
std::string_view uncertainLabel(UncertainKind kind);
// How the report names a group: the label of the first line it stands on in
// any outcome ("ZEVCE", "KIZI"), the heir not yet known's own ("HAML", with
// his name in a family), a family's person by his name and place, or for
// one who takes nothing in every outcome his class's name.
std::string heldShareLabel(const HeldDivision& division, const HeldShare& share);

// The places by their keys: "child", "sonsChild", ..., for the front ends.
std::optional<UncertainPlace> uncertainPlaceOf(std::string_view key);
std::string_view uncertainPlaceKey(UncertainPlace place);

// What the result says under the table, each sentence with its source: the
// rule of the case, whether a guarantor is asked for, what waits and for what.
std::vector<std::string> heldDivisionNotes(const HeldDivision& division);

} // namespace harzel
