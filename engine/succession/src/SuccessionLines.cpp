// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SuccessionLines.h"

#include "harzel/HeirClasses.h"

namespace harzel {
namespace {

// Holds the fixed table of lines on which a problem's persons are entered, each with a key, a
// Turkish row name and a sex, and finds a line's index by its key. Row names and sexes are paired
// by position with the keys from heirClasses, so the two lists must keep the same order: a row out
// of place would give a line another's name and sex.
struct LineNameAndSex {
    std::string_view rowName;
    Sex sex;
};

// In the order of heirClasses, whose count names are the keys.
constexpr std::array<LineNameAndSex, heirClassCount> entryLines = {{
    {"oğlu", Sex::male},
    {"kızı", Sex::female},
    {"oğlunun oğlu", Sex::male},
    {"oğlunun kızı", Sex::female},
    {"oğlunun oğlunun oğlu", Sex::male},
    {"oğlunun oğlunun kızı", Sex::female},
    {"kocası", Sex::male},
    {"karısı", Sex::female},
    {"babası", Sex::male},
    {"babasının babası", Sex::male},
    {"babasının babasının babası", Sex::male},
    {"ana-baba bir erkek kardeşi", Sex::male},
    {"ana-baba bir kız kardeşi", Sex::female},
    {"baba bir erkek kardeşi", Sex::male},
    {"baba bir kız kardeşi", Sex::female},
    {"ana bir kardeşi", Sex::either},
    {"annesi", Sex::female},
    {"annesinin annesi", Sex::female},
    {"babasının annesi", Sex::female},
    {"annesinin annesinin annesi", Sex::female},
    {"babasının annesinin annesi", Sex::female},
    {"babasının babasının annesi", Sex::female},
}};

// The lambda joins the two lists at compile time. The residuary line has no row in entryLines, so
// it is filled in separately after the loop.
constexpr std::array<SuccessionLine, successionLineCount> allLines = [] {
    std::array<SuccessionLine, successionLineCount> lines{};
    for (std::size_t i = 0; i < entryLines.size(); ++i) {
        lines[i] = {heirClasses[i].countName, entryLines[i].rowName, entryLines[i].sex};
    }
    // The residuary's row is named by the class chosen (asabeCaptions).
    lines[asabeLine] = {"asabe", "asabe", Sex::either};
    return lines;
}();

} // namespace

// Initialised from a constant, so it is ready before any dynamic initialisation in other source
// files runs.
const std::array<SuccessionLine, successionLineCount> successionLines = allLines;

// The match is exact and the position found is the line number used throughout. "asabe" is found
// like the other keys, so "1.asabe.1" is a valid form of reference.
int successionLineIndex(std::string_view key) {
    for (std::size_t i = 0; i < successionLines.size(); ++i) {
        if (successionLines[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace harzel
