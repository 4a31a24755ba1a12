// SPDX-License-Identifier: GPL-3.0-or-later
// The Civil Code's division of a family tree, as text and as JSON:
//
//   {"outcome":"statutory","parentela":1 (null: the spouse alone or the State),
//    "heirs":[{"key":K,"name":N or null,"paths":[P,...],"roles":[R,...],
//              "share":"3/8","usufruct":"0","burden":"0","reserved":"3/16"
//              [,"amount":"A"]},...],
//    "state":"0","disposable":"3/8"[,"estate":{...}],"notes":[...],
//    "period":"tmk-2007","law":L,"verified":true,"warnings":[...],"court":C or null}
//
// With an estate each heir has his amount and "estate" holds the net
// estate, the disposable part, the bequest paid and by how much it exceeds
// the disposable part, what the heirs share, the State's part and the kuruş
// left over. A refusal is {"outcome":"error","code":C,"message":M}.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/PlaceWords.h"
#include "harzel/StatutoryAmounts.h"
#include "harzel/StatutoryDivision.h"

#include <optional>
#include <string>

namespace harzel::cli {

void appendStatutoryJson(std::string& out, const statute::StatutoryDivision& division,
                         const std::optional<statute::StatutoryAmounts>& amounts);

// Each heir named as the user knows him: by his id in a family of persons
// ("Zehra (P5)"), by his places in a tree as entered ("Zehra (spouse)").
void appendStatutoryText(std::string& out, const statute::StatutoryDivision& division,
                         const std::optional<statute::StatutoryAmounts>& amounts,
                         statute::KnownBy knownBy = statute::KnownBy::place);

// The message with its closing period.
std::string familyRefusalMessage(const statute::FamilyRefusal& refusal);

void appendFamilyRefusalJson(std::string& out, const statute::FamilyRefusal& refusal);

} // namespace harzel::cli
