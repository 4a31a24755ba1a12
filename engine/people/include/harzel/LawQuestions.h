// SPDX-License-Identifier: GPL-3.0-or-later
// The answers the law of an earlier date of death asks for, as a family's
// JSON writes them: the kind of the property, the spouse's choice under the
// 1926 text, the paternity of a child born out of wedlock.
#pragma once

#include "harzel/FamilyTree.h"

#include <optional>
#include <string_view>

namespace harzel::statute {

// "mulk", "miri", "mevkufe", "unknown"; none for another text.
std::optional<PropertyKind> propertyKindOf(std::string_view text);
std::string_view propertyKindKey(PropertyKind kind); // "" for unstated
inline constexpr std::string_view propertyKindExpected =
    "\"mulk\", \"miri\", \"mevkufe\" ya da \"unknown\" olmalıdır";

// "usufruct", "ownership".
std::optional<SpouseChoice> spouseChoiceOf(std::string_view text);
std::string_view spouseChoiceKey(SpouseChoice choice);
inline constexpr std::string_view spouseChoiceExpected =
    "\"usufruct\" ya da \"ownership\" olmalıdır";

// "recognition", "judgment", "natural".
std::optional<Paternity> paternityOf(std::string_view text);
std::string_view paternityKey(Paternity paternity);
inline constexpr std::string_view paternityExpected =
    "\"recognition\", \"judgment\" ya da \"natural\" olmalıdır";

} // namespace harzel::statute
