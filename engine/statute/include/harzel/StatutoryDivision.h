// SPDX-License-Identifier: GPL-3.0-or-later
// The Civil Code's division of a family tree (TMK 495-501, 505-506): each
// heir's legal share (yasal miras payı) and reserved share (saklı pay), the
// State's part and the disposable part (tasarruf nisabı), all exact
// fractions of the net estate. Shares and the State's part add up to 1.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"
#include "harzel/Period.h"
#include "harzel/StatuteFraction.h"

#include <string>
#include <string_view>
#include <vector>

namespace harzel::statute {

// In what capacity a person takes a part; a person through two lines may
// hold two.
enum class StatuteRole {
    descendant,
    parent,
    sibling,
    nephewOrFurther,
    grandparent,
    uncleOrAunt,
    cousinOrFurther,
    spouse,
};

// The parentela called: 1 the descendants, 2 the parents and theirs, 3 the
// grandparents and theirs; 0 when nobody of them takes (the spouse alone, or
// the State).
using Parentela = int;

struct StatutoryHeir {
    std::string key; // the id, else the path of his first place
    std::string name;
    std::vector<std::string> paths; // every place he takes through, in the order divided
    std::vector<StatuteRole> roles; // each once, in the order first met
    Fraction share;                 // of the ownership: the shares and the State's add up to 1
    Fraction reserved;
    // A usufruct is no share (743 art. 444, 1926 text): the spouse's
    // usufruct, and the part of this heir's share it burdens, both of the
    // whole estate; never added to `share`.
    Fraction usufruct;
    Fraction burden;
};

struct StatutoryDivision {
    Parentela parentela = 0;
    std::vector<StatutoryHeir> heirs; // in the order they stand in the tree
    Fraction state;                   // 1 when the State takes (TMK 501), else 0
    Fraction disposable;              // 1 - the reserved shares
    bool siblingsReserved = false;    // a death from 1.1.2002 to 9.5.2007
    std::vector<std::string> notes;   // why, with the articles, in Turkish
    Period period = Period::tmk2007;  // the law of the date of death
    // Where the sources are silent: each point the division rests on
    // without a source, in Turkish; empty when every rule is sourced.
    std::vector<std::string> warnings;
    // Why a notary will not issue the certificate and the sulh hukuk court
    // must; empty when a notary can.
    std::string court;
};

// Divides a tree read by readFamilyTree by the law of its date of death
// (today's law without a date); refuses more than one spouse alive, the
// wives Hanafi law divides (TWO_SPOUSES), a figure too large to hold exactly
// (OVERFLOW) and what the law of the date asks and the tree does not say
// (PROPERTY_KIND, SPOUSE_CHOICE, PATERNITY, ...).
Refusable<StatutoryDivision> divideByStatute(const FamilyTree& tree);
// The same by the law of `period`. Mülk before 1926 is the Hanafi
// division's (MULK_HANAFI).
Refusable<StatutoryDivision> divideByStatute(const FamilyTree& tree, Period period);

// "descendant", "nephew-or-further", as the JSON writes them.
std::string_view roleKey(StatuteRole role);
// "altsoy", "kardeşin altsoyu", as the user reads them.
std::string_view roleText(StatuteRole role);
// The article a role takes by: "TMK 495" for a descendant.
std::string_view roleArticle(StatuteRole role);
// The same under the law of `period`: "743 m. 439" for a descendant of 1960.
std::string_view roleArticle(StatuteRole role, Period period);
// "1. zümre (altsoy)"; "" for 0.
std::string_view parentelaText(Parentela parentela);

// The heir with this key, or null.
const StatutoryHeir* heirOf(const StatutoryDivision& division, std::string_view key);

} // namespace harzel::statute
