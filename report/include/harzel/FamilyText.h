// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON text of a family (a ".harzel" file, the tree given to --family)
// as the engine's TreeValue, read the same way by both front ends: every key
// kept in its order, a key given twice kept twice for the engine to refuse;
// text that is not JSON refused as BAD_INPUT with the byte where it breaks
// and why, a byte order mark and a lone surrogate among it.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/TreeValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace harzel {

statute::Refusable<statute::TreeValue> readTreeValue(std::string_view text);

// Where and why a text is not JSON, as readTreeValue words it ("15. baytta
// JSON okunamıyor: metin yarıda bitiyor"); nothing when it is JSON. For a
// reader of its own that found the text broken and would say where.
std::optional<std::string> jsonTextFault(std::string_view text);

} // namespace harzel
