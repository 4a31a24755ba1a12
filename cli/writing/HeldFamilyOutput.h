// SPDX-License-Identifier: GPL-3.0-or-later
// The Civil Code's side of a family with an heir not yet known, as one JSON
// object on one line and as text:
//
//   {"outcome":"postponed"|"held","heir":K,"held":"1/3"|null,
//    "outcomes":[{"when":W,"text":T,"division":{the Code's JSON, see
//                 FamilyOutput.h, or its refusal}[,"laterDeaths":[...]]},...],
//    "notes":[...]}
//   {"outcome":"divided","heir":K,"held":null,"division":{...}[,"laterDeaths":[...]],
//    "notes":[...]}
//
// "postponed": the child in the womb, for whom the Code divides nothing
// before the birth (TMK 643); "held": the missing heir's legal share,
// managed for him (TMK 586); "divided": the hermaphrodite, whose sex changes
// no share under the Code (TMK 495/2, 496), divided once. "laterDeaths"
// (LaterDeathOutput.h): each heir who died before the division, with his
// own family's division, in that outcome. The Hanafi side is the held JSON
// (HeldOutput.h) with "familyNotes" (whom each outcome's counting left out)
// and, with later deaths, "successive": [{"when":W,"successive":{...}},...],
// each outcome's table of the later deaths, and "laterDeathsNote": what the
// shares then are. With later deaths the held JSON's "now" and each
// outcome's "shares" are every person's whole part of the first estate
// (what came to him from the later deceased included), while an outcome's
// "division" stays the first estate's own.
#pragma once

#include "harzel/HeldFamily.h"
#include "harzel/PlaceWords.h"

#include <string>

namespace harzel::cli {

void appendHeldStatuteJson(std::string& out, const family::HeldFamily& held);

void appendHeldStatuteText(std::string& out, const family::HeldFamily& held,
                           statute::KnownBy knownBy);

} // namespace harzel::cli
