// SPDX-License-Identifier: GPL-3.0-or-later
// The calendars a GEDCOM date may be written in, each counted in Julian day
// numbers (the days since 1 January 4713 BC of the Julian calendar, at noon)
// so that a date of any of them is a day of the Gregorian calendar. The
// arithmetic is the published one: Fliegel and Van Flandern's for the
// Gregorian and Julian calendars (CACM 11, 1968), Reingold and Dershowitz's
// "Calendrical Calculations" for the Hebrew one, and the French Republican
// calendar as it was kept, from 1 Vendémiaire I (22 September 1792), its
// leap (sextile) years III, VII, XI and every fourth after.
#pragma once

#include <string_view>

namespace harzel::genealogy {

enum class Calendar { gregorian, julian, hebrew, french };

// The month's number, 1-based in the calendar's GEDCOM order (Hebrew from
// TSH, French from VEND, COMP the 13th), or 0 when the word names none.
int monthNumber(Calendar calendar, std::string_view word);

// 12, or 13 where the calendar has a thirteenth month (COMP; Hebrew's
// months including ADS, which only a leap year holds).
int monthsIn(Calendar calendar);

// The days of the month in the year; 0 when the year has no such month
// (ADS in a Hebrew common year).
int daysInMonth(Calendar calendar, int year, int month);

// The Julian day number of a valid date of the calendar; year at least 1.
long julianDay(Calendar calendar, int year, int month, int day);

struct GregorianDay {
    int year;
    int month;
    int day;
};

GregorianDay gregorianOf(long julianDay);

} // namespace harzel::genealogy
