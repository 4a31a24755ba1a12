// SPDX-License-Identifier: GPL-3.0-or-later
// GEDCOM dates: which are exact, what of the others is read, and the days
// each can stand for, by which one death is placed before or after another.
#include "harzel/GedcomDate.h"

#include <gtest/gtest.h>
#include <ostream>

namespace harzel::genealogy {
namespace {

using statute::DeathDate;

// One date as written and what must be read from it. A year, month or day of 0 means that part is
// not known; an empty earliest or latest means the date sets no limit on that side.
struct DateForm {
    const char* name;
    const char* text;
    int year, month, day;
    bool exact;
    std::optional<DeathDate> earliest, latest;
};

// GoogleTest finds this function through the type's namespace and prints the row's name in
// failures instead of its raw bytes.
void PrintTo(const DateForm& row, std::ostream* out) {
    *out << row.name;
}

class GedcomDates : public testing::TestWithParam<DateForm> {};

// Parsing has no way to refuse: a text that cannot be read gives zeros and both ends open, so a
// strange date never keeps the rest of a file from being read.
TEST_P(GedcomDates, AreReadWithTheDaysTheyCanStandFor) {
    const DateForm& row = GetParam();
    const GedcomDate date = parseGedcomDate(row.text);
    // The text is kept exactly as given, with its spaces and lower case, because messages quote it
    // to the user.
    EXPECT_EQ(date.text, row.text);
    EXPECT_EQ(date.year, row.year);
    EXPECT_EQ(date.month, row.month);
    EXPECT_EQ(date.day, row.day);
    EXPECT_EQ(date.exact(), row.exact);
    EXPECT_EQ(date.earliest, row.earliest);
    EXPECT_EQ(date.latest, row.latest);
}

constexpr std::nullopt_t open = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, GedcomDates,
    testing::Values(
        DateForm{"DayMonthYear", "12 MAR 2020", 2020, 3, 12, true, DeathDate{2020, 3, 12},
                 DeathDate{2020, 3, 12}},
        DateForm{"LowerCaseAndSpaces", " 5  feb 1999 ", 1999, 2, 5, true, DeathDate{1999, 2, 5},
                 DeathDate{1999, 2, 5}},
        DateForm{"Gregorian", "@#DGREGORIAN@ 1 JAN 2003", 2003, 1, 1, true, DeathDate{2003, 1, 1},
                 DeathDate{2003, 1, 1}},
        DateForm{"MonthYear", "FEB 2024", 2024, 2, 0, false, DeathDate{2024, 2, 1},
                 DeathDate{2024, 2, 29}},
        DateForm{"Year", "2020", 2020, 0, 0, false, DeathDate{2020, 1, 1}, DeathDate{2020, 12, 31}},
        DateForm{"DualYear", "11 FEB 1731/32", 1732, 2, 11, true, DeathDate{1732, 2, 11},
                 DeathDate{1732, 2, 11}},
        DateForm{"About", "ABT 1850", 1850, 0, 0, false, DeathDate{1845, 1, 1},
                 DeathDate{1855, 12, 31}},
        DateForm{"AboutALeapDay", "ABT 29 FEB 1852", 1852, 2, 29, false, DeathDate{1847, 2, 28},
                 DeathDate{1857, 2, 28}},
        DateForm{"Calculated", "CAL 3 MAR 1850", 1850, 3, 3, false, DeathDate{1849, 3, 3},
                 DeathDate{1851, 3, 3}},
        DateForm{"Estimated", "EST 1850", 1850, 0, 0, false, DeathDate{1845, 1, 1},
                 DeathDate{1855, 12, 31}},
        DateForm{"Before", "BEF 23 JUL 1930", 1930, 7, 23, false, open, DeathDate{1930, 7, 22}},
        DateForm{"BeforeAYear", "BEF 1930", 1930, 0, 0, false, open, DeathDate{1929, 12, 31}},
        DateForm{"After", "AFT 1823", 1823, 0, 0, false, DeathDate{1824, 1, 1}, open},
        DateForm{"AfterADay", "AFT 5 MAR 2020", 2020, 3, 5, false, DeathDate{2020, 3, 6}, open},
        DateForm{"BetweenMissingAnd", "BET 1899", 0, 0, 0, false, open, open},
        DateForm{"BetweenJulianDays", "BET @#DJULIAN@ 1 JAN 1700 AND @#DJULIAN@ 28 FEB 1700", 1700,
                 1, 11, false, DeathDate{1700, 1, 11}, DeathDate{1700, 3, 10}},
        DateForm{"Between", "BET 1899 AND 1905", 1899, 0, 0, false, DeathDate{1899, 1, 1},
                 DeathDate{1905, 12, 31}},
        DateForm{"BetweenBackwards", "BET 1905 AND 1899", 1905, 0, 0, false, open, open},
        DateForm{"FromTo", "FROM MAR 2001 TO 2002", 2001, 3, 0, false, DeathDate{2001, 3, 1},
                 DeathDate{2002, 12, 31}},
        DateForm{"To", "TO 1901", 1901, 0, 0, false, open, DeathDate{1901, 12, 31}},
        DateForm{"Interpreted", "INT 4 JUN 1950 (kilise defteri)", 1950, 6, 4, false,
                 DeathDate{1950, 6, 4}, DeathDate{1950, 6, 4}},
        // The calendars' known days: the Gregorian reform (Julian 5 October
        // 1582 was 15 October), the leap day 1700 the Julian calendar kept,
        // Rosh Hashanah 5780, Purim in the leap year 5784, the coup of 18
        // Brumaire VIII and the sixth complementary day of the sextile XI.
        DateForm{"JulianReform", "@#DJULIAN@ 5 OCT 1582", 1582, 10, 15, true,
                 DeathDate{1582, 10, 15}, DeathDate{1582, 10, 15}},
        DateForm{"Julian", "@#DJULIAN@ 1 JAN 1700", 1700, 1, 11, true, DeathDate{1700, 1, 11},
                 DeathDate{1700, 1, 11}},
        DateForm{"JulianLeapDay", "JULIAN 29 FEB 1700", 1700, 3, 11, true, DeathDate{1700, 3, 11},
                 DeathDate{1700, 3, 11}},
        DateForm{"JulianDualYear", "@#DJULIAN@ 11 FEB 1731/32", 1732, 2, 22, true,
                 DeathDate{1732, 2, 22}, DeathDate{1732, 2, 22}},
        DateForm{"JulianYear", "@#DJULIAN@ 1700", 1700, 0, 0, false, DeathDate{1700, 1, 11},
                 DeathDate{1701, 1, 11}},
        DateForm{"Hebrew", "@#DHEBREW@ 1 TSH 5780", 2019, 9, 30, true, DeathDate{2019, 9, 30},
                 DeathDate{2019, 9, 30}},
        DateForm{"HebrewPassover", "HEBREW 15 NSN 5780", 2020, 4, 9, true, DeathDate{2020, 4, 9},
                 DeathDate{2020, 4, 9}},
        DateForm{"HebrewAdarII", "@#DHEBREW@ 14 ADS 5784", 2024, 3, 24, true,
                 DeathDate{2024, 3, 24}, DeathDate{2024, 3, 24}},
        DateForm{"HebrewNoAdarIIInACommonYear", "@#DHEBREW@ 14 ADS 5785", 0, 0, 0, false, open,
                 open},
        DateForm{"HebrewYear", "@#DHEBREW@ 5785", 2024, 0, 0, false, DeathDate{2024, 10, 3},
                 DeathDate{2025, 9, 22}},
        DateForm{"French", "@#DFRENCH R@ 18 BRUM 8", 1799, 11, 9, true, DeathDate{1799, 11, 9},
                 DeathDate{1799, 11, 9}},
        DateForm{"FrenchSextileDay", "FRENCH_R 6 COMP 11", 1803, 9, 23, true,
                 DeathDate{1803, 9, 23}, DeathDate{1803, 9, 23}},
        DateForm{"FrenchNoSixthDayInACommonYear", "@#DFRENCH R@ 6 COMP 10", 0, 0, 0, false, open,
                 open},
        DateForm{"FrenchMonth", "ABT @#DFRENCH R@ VEND 1", 1792, 0, 0, false,
                 DeathDate{1787, 9, 22}, DeathDate{1797, 10, 21}},
        DateForm{"Gregorian7", "GREGORIAN 2 JAN 2003", 2003, 1, 2, true, DeathDate{2003, 1, 2},
                 DeathDate{2003, 1, 2}},
        DateForm{"Roman", "@#DROMAN@ 1 JAN 700", 0, 0, 0, false, open, open},
        DateForm{"DayMonthYearWithDots", "18.11.1969", 1969, 11, 18, true, DeathDate{1969, 11, 18},
                 DeathDate{1969, 11, 18}},
        DateForm{"DotsNoSuchDay", "31.04.1969", 0, 0, 0, false, open, open},
        DateForm{"Phrase", "(savaşta)", 0, 0, 0, false, open, open},
        DateForm{"NoSuchDay", "30 FEB 2020", 0, 0, 0, false, open, open},
        DateForm{"NoSuchMonth", "12 MRZ 2020", 0, 0, 0, false, open, open},
        DateForm{"BeforeChrist", "44 B.C.", 0, 0, 0, false, open, open},
        DateForm{"Empty", "", 0, 0, 0, false, open, open}),
    [](const testing::TestParamInfo<DateForm>& info) { return std::string(info.param.name); });

// A death is after another only when every day the one can stand for is
// after every day of the other; on the same day it is not after (TMK 29/2).
TEST(GedcomDateOrder, PlacesADeathOnlyWhenTheDatesSaySo) {
    struct Order {
        const char* later;
        const char* earlier;
        bool after;
        bool notAfter;
    };
    const Order orders[] = {
        {"6 MAR 2020", "5 MAR 2020", true, false},
        {"5 MAR 2020", "5 MAR 2020", false, true},
        {"4 MAR 2020", "5 MAR 2020", false, true},
        {"APR 2020", "5 MAR 2020", true, false},
        {"MAR 2020", "5 MAR 2020", false, false},
        {"2020", "5 MAR 2020", false, false},
        {"1990", "5 MAR 2020", false, true},
        {"BEF 2020", "5 MAR 2020", false, true},
        {"BEF 5 MAR 2020", "5 MAR 2020", false, true},
        {"BEF 6 MAR 2020", "5 MAR 2020", false, true},
        {"BEF 7 MAR 2020", "5 MAR 2020", false, false},
        {"BEF 2019", "5 MAR 2020", false, true},
        {"AFT 2020", "5 MAR 2020", true, false},
        {"AFT 5 MAR 2020", "5 MAR 2020", true, false}, // strictly after: on the death day, not
        {"AFT 4 MAR 2020", "5 MAR 2020", false, false},
        {"AFT 2021", "5 MAR 2020", true, false},
        {"ABT 2030", "5 MAR 2020", true, false},
        {"ABT 2024", "5 MAR 2020", false, false},
        {"ABT 2014", "5 MAR 2020", false, true},
        {"CAL 2018", "5 MAR 2020", false, true},
        {"10 JAN 2021", "ABT 2020", false, false},
        {"10 JAN 2021", "ABT 2014", true, false},
        {"10 JAN 2021", "BET 2019 AND 2020", true, false},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(std::string(order.later) + " / " + order.earlier);
        const GedcomDate later = parseGedcomDate(order.later);
        const GedcomDate earlier = parseGedcomDate(order.earlier);
        EXPECT_EQ(surelyAfter(later, earlier), order.after);
        EXPECT_EQ(surelyNotAfter(later, earlier), order.notAfter);
    }
}

// A birth more than 300 days after a death: across a leap day and a year.
TEST(GedcomDateOrder, CountsTheDaysBetweenTwoDates) {
    // Here after means more than the given number of days later, so a gap of exactly that number
    // is false. Most pairs come twice, with limits one apart, which pins the exact count.
    struct Gap {
        const char* later;
        const char* earlier;
        int days;
        bool after;
    };
    // For a date without a day the earliest one it can stand for is counted: JAN 2021 starts on 1
    // January, 302 days after 5 March 2020, so even its first day is past 300. The year 2020
    // starts exactly 365 days after 1 January 2019, which is not more than 365.
    const Gap gaps[] = {
        {"30 DEC 2020", "5 MAR 2020", 300, false}, // 300 days
        {"31 DEC 2020", "5 MAR 2020", 301, false},
        {"31 DEC 2020", "5 MAR 2020", 300, true},
        {"1 MAR 2020", "28 FEB 2020", 1, true}, // 29 FEB between
        {"1 MAR 2019", "28 FEB 2019", 1, false},
        {"1 JAN 2001", "1 JAN 1901", 36524, true}, // 36525 days: 2000 is a leap year
        {"1 JAN 2001", "1 JAN 1901", 36525, false},
        {"1 JAN 1901", "1 JAN 1900", 364, true}, // 365 days: 1900 is not
        {"1 JAN 1901", "1 JAN 1900", 365, false},
        {"JAN 2021", "5 MAR 2020", 300, true},
        {"2021", "5 MAR 2020", 300, true},
        {"2020", "1 JAN 2019", 365, false},
    };
    for (const Gap& gap : gaps) {
        SCOPED_TRACE(std::string(gap.later) + " / " + gap.earlier);
        EXPECT_EQ(surelyAfter(parseGedcomDate(gap.later), parseGedcomDate(gap.earlier), gap.days),
                  gap.after);
    }
}

} // namespace
} // namespace harzel::genealogy
