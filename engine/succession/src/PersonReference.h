// SPDX-License-Identifier: GPL-3.0-or-later
// How an entry names a person: "1.sons.2" (the second son of the first
// deceased) or, inside one problem, "mother.1".
#pragma once

#include <optional>
#include <string_view>

namespace harzel {

struct PersonReference {
    int problem = 0; // 0 when the text names no problem
    int line = 0;
    int index = 0;
};

// The reference "j.line.i", or "line.i" when withProblem is false; nullopt
// for any other form or an unknown line. Numbers are plain digits.
std::optional<PersonReference> readPersonReference(std::string_view text, bool withProblem);

} // namespace harzel
