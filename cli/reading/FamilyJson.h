// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree's JSON text as the engine's TreeValue: every key kept in its
// order, a key given twice kept twice for the engine to refuse. Text that is
// not JSON is refused as BAD_INPUT.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/TreeValue.h"

#include <simdjson.h>
#include <string_view>

namespace harzel::cli {

statute::TreeValue treeValueOf(simdjson::dom::element element);

statute::Refusable<statute::TreeValue> treeValueOfText(std::string_view text);

} // namespace harzel::cli
