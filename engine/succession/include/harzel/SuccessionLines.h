// SPDX-License-Identifier: GPL-3.0-or-later
// The lines a household of successive deaths is entered on: the 22 heir
// classes of the entry window, in its order, and the distant residuary class
// as the 23rd line. Each line has the sex its persons are known to have and
// the name its row takes in the combined table.
#pragma once

#include "harzel/Rulings.h"

#include <array>
#include <string_view>

namespace harzel {

enum class Sex : unsigned char { either, male, female };

inline constexpr int successionLineCount = heirClassCount + 1;
// The distant residuary class chosen in the residuary-selection window.
inline constexpr int asabeLine = heirClassCount;

struct SuccessionLine {
    std::string_view key;     // the count name of the interchange form: "sons", ... "asabe"
    std::string_view rowName; // "oğlu": the row of the table, relative to the deceased
    Sex sex = Sex::either;
};

extern const std::array<SuccessionLine, successionLineCount> successionLines;

// The line whose key is given, or -1.
int successionLineIndex(std::string_view key);

} // namespace harzel
