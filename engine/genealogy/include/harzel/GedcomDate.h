// SPDX-License-Identifier: GPL-3.0-or-later
// A date as genealogy programs write it, read as the days it can stand for:
// "12 MAR 2020" one day, "MAR 2020" and "2020" a month and a year,
// "BEF"/"AFT" every day before or after (not the day itself), "BET … AND …"
// and "FROM … TO …" the days between, "ABT", "EST" and "CAL" the date with
// a margin around it, dual years ("1699/00"), "INT" with its phrase, the
// Julian, Hebrew and French Republican calendars (GEDCOM 5.5.1's @#D…@
// escapes and GEDCOM 7's JULIAN, HEBREW, FRENCH_R) turned into Gregorian
// days, and the "18.11.1969" some programs write. A death is placed before
// or after another only when every day of the one lies on one side of every
// day of the other.
#pragma once

#include "harzel/FamilyTree.h"

#include <optional>
#include <string>
#include <string_view>

namespace harzel::genealogy {

// The margin around an approximate date: "ABT 1850" and "EST 1850" are
// 1845-1855, "CAL 1850" (worked out from an age, say) 1849-1851.
inline constexpr int aboutYears = 5;
inline constexpr int calculatedYears = 1;

struct GedcomDate {
    std::string text; // as written, for the user
    // The Gregorian date read, as far as it was written (a date of another
    // calendar: its first day's Gregorian year, and month and day where the
    // day was written); 0: not given, or no date could be read.
    int year = 0;
    int month = 0;
    int day = 0;
    bool approximate = false; // ABT, CAL, EST, BEF, AFT, BET, FROM, TO, INT or a form not read
    bool numeric = false;     // written "18.11.1969", not as GEDCOM writes dates
    // The first and the last Gregorian day the date can stand for ("MAR
    // 2020": the 1st to the 31st, "BEF 1900": none to 31 DEC 1899); none:
    // open, as for a form not read.
    std::optional<statute::DeathDate> earliest;
    std::optional<statute::DeathDate> latest;

    bool exact() const { return !approximate && year != 0 && month != 0 && day != 0; }
};

GedcomDate parseGedcomDate(std::string_view text);

// Whether the second date surely came more than `days` days after the
// first: every day the one can stand for after every day of the other.
// "APR 2020" is after "5 MAR 2020"; "2020" is not known to be, nor is
// "ABT 2020" (2015-2025).
bool surelyAfter(const GedcomDate& later, const GedcomDate& earlier, int days = 0);

// Whether the first death surely came before the second or on the same day
// (TMK 29/2: then he did not survive).
bool surelyNotAfter(const GedcomDate& later, const GedcomDate& earlier);

// Whether the second date surely came no more than `days` days after the
// first: every day the one can stand for at most that many days after every
// day of the other (or before it).
bool surelyWithin(const GedcomDate& later, const GedcomDate& earlier, int days);

// Whether the person born on `birth` was surely born more than `years`
// years before every day `date` can stand for.
bool surelyYearsBefore(const GedcomDate& birth, const GedcomDate& date, int years);

} // namespace harzel::genealogy
