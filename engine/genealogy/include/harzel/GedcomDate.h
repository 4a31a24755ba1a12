// SPDX-License-Identifier: GPL-3.0-or-later
// A date as genealogy programs write it: "12 MAR 2020", "MAR 2020", "2020",
// or qualified ("ABT 1850", "BEF 3 JAN 1901", "BET 1850 AND 1860"). Only a
// plain day, month and year is exact; everything else is kept with what of it
// could be read, so that a death is placed before or after another only when
// the file says so.
#pragma once

#include "harzel/FamilyTree.h"

#include <optional>
#include <string>
#include <string_view>

namespace harzel::genealogy {

struct GedcomDate {
    std::string text;         // as written, for the user
    int year = 0;             // 0: no year could be read
    int month = 0;            // 1..12; 0: not given
    int day = 0;              // 1..31; 0: not given
    bool approximate = false; // ABT, CAL, EST, BEF, AFT, BET, FROM, TO, INT or a form not read
    // The first and the last day the date can stand for ("MAR 2020": the 1st
    // to the 31st, "BEF 1900": none to the last day of 1900); none: open, as
    // for "ABT 1850", another calendar or a form not read.
    std::optional<statute::DeathDate> earliest;
    std::optional<statute::DeathDate> latest;

    bool exact() const { return !approximate && year != 0 && month != 0 && day != 0; }
};

GedcomDate parseGedcomDate(std::string_view text);

// Whether the second date surely came more than `days` days after the
// first: every day the one can stand for after every day of the other.
// "APR 2020" is after "5 MAR 2020"; "2020" is not known to be, nor is
// anything after "ABT 2020".
bool surelyAfter(const GedcomDate& later, const GedcomDate& earlier, int days = 0);

// Whether the first death surely came before the second or on the same day
// (TMK 29/2: then he did not survive).
bool surelyNotAfter(const GedcomDate& later, const GedcomDate& earlier);

} // namespace harzel::genealogy
