// SPDX-License-Identifier: GPL-3.0-or-later
// The Civil Code's side of a family with an heir not yet known, as one JSON
// object on one line and as text:
//
//   {"outcome":"postponed"|"held","heir":K,"held":"1/3"|null,
//    "outcomes":[{"when":W,"text":T,"division":{the Code's JSON, see
//                 FamilyOutput.h, or its refusal}},...],
//    "notes":[...]}
//
// "postponed": the child in the womb, for whom the Code divides nothing
// before the birth (TMK 643); "held": the missing heir's legal share,
// managed for him (TMK 586). The Hanafi side is the held JSON (HeldOutput.h).
#pragma once

#include "harzel/HeldFamily.h"

#include <string>

namespace harzel::cli {

void appendHeldStatuteJson(std::string& out, const family::HeldFamily& held);

void appendHeldStatuteText(std::string& out, const family::HeldFamily& held);

} // namespace harzel::cli
