// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomCalendars.h"

#include <array>

namespace harzel::genealogy {
namespace {

using Names = std::array<std::string_view, 13>;

constexpr Names gregorianMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL",
                                   "AUG", "SEP", "OCT", "NOV", "DEC", ""};
// Tishri, Cheshvan, Kislev, Tevet, Shevat, Adar (Adar I in a leap year),
// Adar II, Nisan, Iyar, Sivan, Tammuz, Av, Elul.
constexpr Names hebrewMonths = {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
constexpr Names frenchMonths = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};

const Names& namesOf(Calendar calendar) {
    switch (calendar) {
    case Calendar::hebrew:
        return hebrewMonths;
    case Calendar::french:
        return frenchMonths;
    case Calendar::gregorian:
    case Calendar::julian:
        break;
    }
    return gregorianMonths;
}

bool gregorianLeap(long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Fliegel and Van Flandern: the months counted from March, so that the
// leap day is the last day of the year counted.
long fromMarch(long year, long month, long day, bool gregorian) {
    const long a = (14 - month) / 12;
    const long y = year + 4800 - a;
    const long m = month + 12 * a - 3;
    const long days = day + (153 * m + 2) / 5 + 365 * y + y / 4;
    return gregorian ? days - y / 100 + y / 400 - 32045 : days - 32083;
}

// The Hebrew calendar, after Reingold and Dershowitz.
bool hebrewLeap(long year) {
    return (7 * year + 1) % 19 < 7;
}

// Days from the calendar's epoch to the new moon of Tishri of the year,
// with the postponement when it falls on a Sunday, Wednesday or Friday.
long elapsedDays(long year) {
    const long months = (235 * year - 234) / 19;
    const long parts = 12084 + 13753 * months;
    const long day = 29 * months + parts / 25920;
    return (3 * (day + 1)) % 7 < 3 ? day + 1 : day;
}

// The further postponements that keep a year 353-355 or 383-385 days long.
long yearDelay(long year) {
    const long before = elapsedDays(year - 1);
    const long now = elapsedDays(year);
    const long after = elapsedDays(year + 1);
    if (after - now == 356) {
        return 2;
    }
    return now - before == 382 ? 1 : 0;
}

// 1 Tishri of the year as a Julian day number: the epoch, 7 October 3761
// BC of the Julian calendar, is day 347998.
long hebrewNewYear(long year) {
    return 347998 + elapsedDays(year) + yearDelay(year);
}

long hebrewYearLength(long year) {
    return hebrewNewYear(year + 1) - hebrewNewYear(year);
}

// 1 Vendémiaire of year I: 22 September 1792.
constexpr long frenchEpoch = 2375840;

bool frenchSextile(long year) {
    return year % 4 == 3;
}

} // namespace

int monthNumber(Calendar calendar, std::string_view word) {
    const Names& names = namesOf(calendar);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty() && word == names[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int monthsIn(Calendar calendar) {
    return calendar == Calendar::hebrew || calendar == Calendar::french ? 13 : 12;
}

int daysInMonth(Calendar calendar, int year, int month) {
    switch (calendar) {
    case Calendar::gregorian:
    case Calendar::julian: {
        static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
        const bool leap = calendar == Calendar::gregorian ? gregorianLeap(year) : year % 4 == 0;
        return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
    }
    case Calendar::french:
        return month < 13 ? 30 : frenchSextile(year) ? 6 : 5;
    case Calendar::hebrew:
        break;
    }
    const long length = hebrewYearLength(year);
    const bool leap = hebrewLeap(year);
    switch (month) {
    case 2: // Cheshvan: long in a complete year
        return length % 10 == 5 ? 30 : 29;
    case 3: // Kislev: short in a deficient year
        return length % 10 == 3 ? 29 : 30;
    case 6: // Adar I in a leap year, Adar in a common one
        return leap ? 30 : 29;
    case 7:
        return leap ? 29 : 0;
    case 4:
    case 9:
    case 11:
    case 13:
        return 29;
    default:
        return 30;
    }
}

long julianDay(Calendar calendar, int year, int month, int day) {
    switch (calendar) {
    case Calendar::gregorian:
        return fromMarch(year, month, day, true);
    case Calendar::julian:
        return fromMarch(year, month, day, false);
    case Calendar::french:
        return frenchEpoch + 365L * (year - 1) + year / 4 + 30L * (month - 1) + day - 1;
    case Calendar::hebrew:
        break;
    }
    long days = hebrewNewYear(year) + day - 1;
    for (int before = 1; before < month; ++before) {
        days += daysInMonth(Calendar::hebrew, year, before);
    }
    return days;
}

GregorianDay gregorianOf(long julianDay) {
    const long a = julianDay + 32044;
    const long b = (4 * a + 3) / 146097;
    const long c = a - 146097 * b / 4;
    const long d = (4 * c + 3) / 1461;
    const long e = c - 1461 * d / 4;
    const long m = (5 * e + 2) / 153;
    return {static_cast<int>(100 * b + d - 4800 + m / 10), static_cast<int>(m + 3 - 12 * (m / 10)),
            static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

} // namespace harzel::genealogy
