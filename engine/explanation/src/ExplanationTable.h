// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of what each reason means: its status, its fraction, its
// source, the classes it names and the Turkish sentence that says it.
#pragma once

#include "harzel/Explanation.h"

#include <string_view>

namespace harzel::explanation {

inline constexpr HeirSet siblingClasses =
    heirSet(Heir::fullBrothers, Heir::fullSisters, Heir::paternalBrothers, Heir::paternalSisters,
            Heir::maternalSiblings);

// {by} in a sentence stands for the named classes, joined in reading order.
struct ReasonEntry {
    Reason reason;
    std::string_view code;
    Status status;
    std::string_view fraction;
    std::string_view source;
    HeirSet candidates; // the classes named when they are present
    std::string_view sentence;
};

const ReasonEntry& entryOf(Reason reason);

// The sentence of a case note: {before} and {after} the denominators of 'awl,
// {heirs} the classes it names, {caption} and {count} the distant residuary
// class.
std::string_view noteSentence(NoteKind kind);

// How a sentence names a class: "oğlu", "zevc", "babasının anası".
std::string_view nameInSentence(Heir heir);

} // namespace harzel::explanation
