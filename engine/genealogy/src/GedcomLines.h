// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a GEDCOM file as a tree: each line under the nearest line
// above it one level up, CONC and CONT already joined to the value they
// continue. A line that breaks the form refuses the whole file.
#pragma once

#include "harzel/GedcomResult.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::genealogy {

struct GedcomLine {
    std::size_t number = 0; // in the file, 1-based
    int level = 0;
    std::string xref; // "@I1@", empty when none
    std::string tag;
    std::string value;
    std::vector<std::size_t> children; // indices into GedcomLines::lines
};

struct GedcomLines {
    std::vector<GedcomLine> lines;
    std::vector<std::size_t> records; // the level-0 lines, in order
    std::size_t firstNotUtf8 = 0;     // the first line whose bytes are not UTF-8; 0: none

    const GedcomLine& at(std::size_t index) const { return lines[index]; }
    // The first child line with the tag, or nullptr.
    const GedcomLine* child(const GedcomLine& line, std::string_view tag) const;
};

// The byte order mark is skipped; the lines after TRLR are not read.
GedcomResult<GedcomLines> splitGedcomLines(std::string_view bytes);

} // namespace harzel::genealogy
