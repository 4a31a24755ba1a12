// SPDX-License-Identifier: GPL-3.0-or-later
// The plain shape of a batch line, read in one pass without the JSON parser.
// Nearly every line that a program writes is one object of a case's keys, each
// given once, whose strings are plain ASCII without escapes:
//   {"heirs":{"sons":"2","wives":1},"asabe":3,"asabeCount":"2","estate":"1000"}
// Read through the parser, such a line cost about 3,500 instructions
// (callgrind, a generated household with an estate); with this reading first,
// about 1,550. It takes only lines that the parser reads without a fault, and
// fills the case with the very texts that the parser's reading gives (a
// number as it is written). On anything else (an escape, a byte outside
// ASCII, a key unknown or repeated, a value of another shape, text that is
// not JSON) it declines, and the parser reads the line and words its refusal:
// the parser stays the judge of every line, and this is a shortcut for the
// lines it would take.
#pragma once

#include "CaseInput.h"

#include <string_view>
#include <vector>

namespace harzel::cli::batch {

// Reads lines of the plain shape, keeping one buffer for all of them.
class FlatLineReader {
public:
    // Fills `input`, cleared beforehand, from a line of the plain shape, and
    // whether the line gives "asabeCount" into asabeCountGiven. Returns false
    // when it declines the line; input is then partly filled. A line that is
    // followed where it stands by a line end and lineReadReach bytes more
    // (BatchInput.h) is read there, without a copy, when `whereItStands`
    // says so: the line end stops the reading as the zeros after a copy do.
    [[nodiscard]] bool read(std::string_view line, CaseInput& input, bool& asabeCountGiven,
                            bool whereItStands = false);

private:
    std::vector<char> padded_; // the line, then zeros
};

} // namespace harzel::cli::batch
