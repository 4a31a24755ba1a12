// SPDX-License-Identifier: GPL-3.0-or-later
// Persons of a distant residuary class counted without saying which class:
// the residuary-selection window would ask for a class to be marked, the
// command line and a batch name the missing option or key instead.
#pragma once

#include <string_view>

namespace harzel::cli {

// Whether the count's text names at least one person. A count that is not a
// number is refused as an entry later, when the question is asked.
bool countsPersons(std::string_view asabeCount);

} // namespace harzel::cli
