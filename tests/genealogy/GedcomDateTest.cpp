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

// The limits include the named day: BEF 23 JUL 1930 ends on that very day, and AFT 1823 starts on
// 1 January 1823. A month runs to its real last day, 29 February in 2024. A range takes its year,
// month and day from its first date and its limits from both, but one written backwards has no
// limits. ABT, CAL and EST keep the parts they name and yet set no limit. In 1731/32 the second
// year counts.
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
        DateForm{"About", "ABT 1850", 1850, 0, 0, false, open, open},
        DateForm{"Calculated", "CAL 3 MAR 1850", 1850, 3, 3, false, open, open},
        DateForm{"Estimated", "EST 1850", 1850, 0, 0, false, open, open},
        DateForm{"Before", "BEF 23 JUL 1930", 1930, 7, 23, false, open, DeathDate{1930, 7, 23}},
        DateForm{"After", "AFT 1823", 1823, 0, 0, false, DeathDate{1823, 1, 1}, open},
        DateForm{"Between", "BET 1899 AND 1905", 1899, 0, 0, false, DeathDate{1899, 1, 1},
                 DeathDate{1905, 12, 31}},
        DateForm{"BetweenBackwards", "BET 1905 AND 1899", 1905, 0, 0, false, open, open},
        DateForm{"FromTo", "FROM MAR 2001 TO 2002", 2001, 3, 0, false, DeathDate{2001, 3, 1},
                 DeathDate{2002, 12, 31}},
        DateForm{"To", "TO 1901", 1901, 0, 0, false, open, DeathDate{1901, 12, 31}},
        DateForm{"Interpreted", "INT 4 JUN 1950 (kilise defteri)", 1950, 6, 4, false,
                 DeathDate{1950, 6, 4}, DeathDate{1950, 6, 4}},
        DateForm{"Julian", "@#DJULIAN@ 1 JAN 1700", 0, 0, 0, false, open, open},
        DateForm{"Phrase", "(savaşta)", 0, 0, 0, false, open, open},
        DateForm{"NoSuchDay", "30 FEB 2020", 0, 0, 0, false, open, open},
        DateForm{"NoSuchMonth", "12 MRZ 2020", 0, 0, 0, false, open, open},
        DateForm{"BeforeChrist", "44 B.C.", 0, 0, 0, false, open, open},
        DateForm{"Empty", "", 0, 0, 0, false, open, open}),
    [](const testing::TestParamInfo<DateForm>& info) { return std::string(info.param.name); });

// A death is after another only when every day the one can stand for is
// after every day of the other; on the same day it is not after (TMK 29/2).
TEST(GedcomDateOrder, PlacesADeathOnlyWhenTheDatesSaySo) {
    // The two answers are not opposites. Both are false when the dates leave the order open, and
    // no row has both true.
    struct Order {
        const char* later;
        const char* earlier;
        bool after;
        bool notAfter;
    };
    // BEF 2020 reaches to 31 December 2020, past the death on 5 March, so it decides nothing,
    // while BEF 2019 ends before it. In the same way AFT 2020 starts on 1 January 2020 and is
    // open, and AFT 2021 is surely later. ABT 2030 stays undecided however far off it looks,
    // because it has no limits.
    const Order orders[] = {
        {"6 MAR 2020", "5 MAR 2020", true, false},
        {"5 MAR 2020", "5 MAR 2020", false, true},
        {"4 MAR 2020", "5 MAR 2020", false, true},
        {"APR 2020", "5 MAR 2020", true, false},
        {"MAR 2020", "5 MAR 2020", false, false},
        {"2020", "5 MAR 2020", false, false},
        {"1990", "5 MAR 2020", false, true},
        {"BEF 2020", "5 MAR 2020", false, false},
        {"BEF 2019", "5 MAR 2020", false, true},
        {"AFT 2020", "5 MAR 2020", false, false},
        {"AFT 2021", "5 MAR 2020", true, false},
        {"ABT 2030", "5 MAR 2020", false, false},
        {"10 JAN 2021", "ABT 2020", false, false},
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
