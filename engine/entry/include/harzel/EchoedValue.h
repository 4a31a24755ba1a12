// SPDX-License-Identifier: GPL-3.0-or-later
// A value the user typed, quoted back in a message: a terminal must show it
// as written, never obey it, and a long paste must not bury the message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace harzel {

// At most this many characters of a value are shown, "…" included.
inline constexpr std::size_t echoedCharacters = 64;

// The value as a message shows it: control characters (C0, DEL, C1 and the
// bidirectional marks, embeddings, overrides and isolates) and bytes that are
// not UTF-8 written as \xNN per byte, each such escape counting
// four characters; a value longer than echoedCharacters cut at a character
// boundary and ended with "…".
std::string echoedValue(std::string_view value);

// The same, appended to out.
void appendEchoedValue(std::string& out, std::string_view value);

} // namespace harzel
