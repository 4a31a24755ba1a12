// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a GEDCOM file, one record at a time: each line under the
// nearest line above it one level up, CONC and CONT already joined to the
// value they continue. Only one record's lines are held, so that a file of
// a million persons takes no more room than its persons. Where genealogy
// programs break the form in ways that leave no doubt what they meant (a
// level that jumps, leading spaces, a trailer before the end) the file is
// read and the user told; a line that is no line refuses the whole file.
#pragma once

#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <cstddef>
#include <optional>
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
    std::vector<std::size_t> children; // indices into GedcomRecord's lines
};

// One level-0 line and every line under it. Its lines are kept from one
// record to the next, so that reading a record allocates only where it is
// longer than every record before.
class GedcomRecord {
public:
    const GedcomLine& root() const { return lines_[0]; }
    const GedcomLine& at(std::size_t index) const { return lines_[index]; }
    // The first child line with the tag, or nullptr.
    const GedcomLine* child(const GedcomLine& line, std::string_view tag) const;

private:
    friend class GedcomLineReader;
    GedcomLine& add();

    std::vector<GedcomLine> lines_;
    std::size_t size_ = 0;
};

class GedcomLineReader {
public:
    // `text` is UTF-8; warnings of the form are added to `warnings`.
    GedcomLineReader(std::string_view text, std::vector<GedcomWarning>& warnings);

    // The next record into `record`: true when there was one, false at the
    // end of the file, or the fault of a line that is no line.
    GedcomResult<bool> next(GedcomRecord& record);

    // After the last record: the warnings only counted on the way.
    void finish();

private:
    // The next line that is not blank; false at the end.
    bool nextLine(std::string_view& text, std::size_t& number);
    void noteIndent(std::string_view text, std::size_t number);
    void readOnAfterTrailer(std::size_t trailer);

    // The open line of each level above the line being read: the level
    // as written, so that a line after a jump finds its parent.
    struct Open {
        int level;
        std::size_t index;
    };
    std::vector<Open> open_;

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
    std::vector<GedcomWarning>& warnings_;
    // A line read but not yet taken: the level-0 line of the next record.
    std::optional<std::string_view> waiting_;
    std::size_t waitingNumber_ = 0;
    bool ended_ = false;
    bool anyRecord_ = false;
    std::size_t indented_ = 0; // lines that start with spaces
    std::size_t firstIndented_ = 0;
};

} // namespace harzel::genealogy
