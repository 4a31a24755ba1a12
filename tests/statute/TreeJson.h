// SPDX-License-Identifier: GPL-3.0-or-later
// Family trees for the tests, written as JSON text.
#pragma once

#include "harzel/FamilyReading.h"
#include "harzel/StatutoryDivision.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace harzel::statute::test {

TreeValue treeValueOf(const nlohmann::ordered_json& json);

// The text read into a tree; the test fails on a refusal.
FamilyTree treeOf(std::string_view json);

// The text read and divided; a refusal of either step comes back.
Refusable<StatutoryDivision> divisionOf(std::string_view json);

} // namespace harzel::statute::test
