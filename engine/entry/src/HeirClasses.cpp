// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeirClasses.h"

#include "harzel/NameIndex.h"

namespace harzel {
namespace {

// Finds the index of an heir class by its count name, through a lookup built at compile time, and
// makes the starting entries, all "0".
constexpr auto countNames =
    indexOfNames(heirClasses, [](const HeirClass& heirClass) { return heirClass.countName; });
// Names that would need more than three probes stop the build.
static_assert(countNames.longestProbe() <= 3);

} // namespace

HeirEntries emptyEntries() {
    HeirEntries entries;
    entries.fill("0");
    return entries;
}

int heirClassIndex(std::string_view countName) {
    return countNames.find(countName);
}

} // namespace harzel
