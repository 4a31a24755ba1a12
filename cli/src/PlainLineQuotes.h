// SPDX-License-Identifier: GPL-3.0-or-later
// Where the quotes of a batch line stand, found for the whole line at once:
// a line of heir counts is mostly short strings, and looking for the end of
// each one byte by byte cost more than its reading. The same pass makes sure
// that the line is plain: printable ASCII without a backslash, so that each
// string in it ends at the next quote.
#pragma once

#include <cstddef>
#include <cstdint>

namespace harzel::cli::batch {

// Sets bit i % 64 of quotes[i / 64] for each quote at line[i], and clears the
// others up to quotes[size / 64], which must be there. Returns false, leaving quotes unfinished,
// when the line holds a control character, a byte outside ASCII or a
// backslash. The line must be followed by sixteen zeros, which are read.
[[nodiscard]] bool findPlainQuotes(const char* line, std::size_t size, std::uint64_t* quotes);

} // namespace harzel::cli::batch
