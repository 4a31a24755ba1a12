// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree divided by Hanafi law, alone or beside the Civil Code:
//
//   {"outcome":"both","hanafi":{the settled or distant-kindred JSON},
//    "statutory":{...},"compare":[{"key":K,"hanafi":"a/b","statutory":"c/d",
//    "difference":"e/f"[,"hanafiAmount":"A","statutoryAmount":"B"]},...],
//    "persons":[...][,"estateAmounts":[...]]}
//
// "difference" is the Hanafi share less the legal share: how far a division
// by agreement on Hanafi lines departs from the Code for that person; the
// amounts come with an estate. The Hanafi object, here and alone (--law
// hanafi), is its usual JSON with "familyNotes" added: who the counting into
// the classes left out, and why. Every person of the family once stands in
// "persons" (PersonRowsOutput.h): beside the Hanafi object, and alone inside
// it after "familyNotes", with the Hanafi fields only. With later deaths
// "compare" holds the living persons' final shares, the Hanafi object the
// composed table and the statutory object each later death
// (LaterDeathOutput.h). The figures are the engine's comparison
// (FamilyComparison.h), which the family window shows too. A man's two to
// four wives, whom the Code does not divide: the statutory object is the
// Code's refusal ({"outcome":"error","code":"TWO_SPOUSES",...}) and there is
// no "compare", the persons carry the Hanafi fields only; the text gives the
// Hanafi division and the Code's reason. Divided by another school, the
// Hanafi object says which ("school":"shafii") and the text's heading names
// it.
#pragma once

#include "FamilyRun.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyTree.h"
#include "harzel/School.h"

namespace harzel::cli {

FamilyResult divideBesideHanafi(const statute::FamilyTree& tree, FamilyLaw law,
                                const std::optional<EstateFigures>& figures, bool withText,
                                bool explained = true, SchoolChoice school = {});

// The engine's refusal of a family as the command line writes it: the
// tree's own code, the successive deaths' table's, or a plain message.
FamilyResult refusedFamily(const family::ComparisonRefusal& refusal);

} // namespace harzel::cli
