// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree of a batch line, parsed with the line, as the engine's
// TreeValue: every key kept in its order, a key given twice kept twice for
// the engine to refuse. A whole file is read by harzel/FamilyText.h, as the
// window reads it.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/TreeValue.h"

#include <simdjson.h>
#include <string_view>

namespace harzel::cli {

statute::TreeValue treeValueOf(simdjson::dom::element element);

} // namespace harzel::cli
