// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/GedcomDate.h"

#include "GedcomText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace harzel::genealogy {
namespace {

using statute::DeathDate;

// A month's place in this array plus one is its number. The names match only in capitals, so a
// word has to go through words(), which applies upper(), before monthOf() sees it.
constexpr std::array<std::string_view, 12> monthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Splits at runs of spaces and tabs. Only non-empty runs are added, so text that is empty or all
// blanks gives an empty vector.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t') {
            ++at;
        }
        if (at > start) {
            result.push_back(upper(text.substr(start, at - start)));
        }
    }
    return result;
}

// A whole number of at most four digits, else 0.
int smallNumber(std::string_view text) {
    // std::from_chars accepts a minus sign, so the first character must be checked to be a digit.
    // The limit of four characters keeps the value at 9999 or below.
    if (text.empty() || text.size() > 4 || !std::isdigit(static_cast<unsigned char>(text[0]))) {
        return 0;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to reach the end rejects "12TH", where from_chars stops after 12. As 0
    // stands for failure, "0000" can't be told from a word that is no number.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

int monthOf(std::string_view word) {
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        if (word == monthNames[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The month must be 1 to 12, as it indexes the table: callers replace or reject month 0 first. The
// century rule gives February 1900 28 days and February 2000 29.
int daysIn(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// One calendar date, "12 MAR 2020", "MAR 2020" or "2020": day and month 0
// when not given. A year written with its dual form ("1699/00") is the
// later one, as a calendar today counts it.
struct PlainDate {
    int year = 0;
    int month = 0;
    int day = 0;

    // Together first() and last() span every day the date could mean: "MAR 2020" runs from 1 to 31
    // March 2020, and "2020" from 1 January to 31 December.
    DeathDate first() const { return {year, month == 0 ? 1 : month, day == 0 ? 1 : day}; }
    DeathDate last() const {
        const int lastMonth = month == 0 ? 12 : month;
        return {year, lastMonth, day == 0 ? daysIn(year, lastMonth) : day};
    }
};

int yearOf(std::string_view word) {
    const std::size_t slash = word.find('/');
    if (slash == std::string_view::npos) {
        return smallNumber(word);
    }
    const int year = smallNumber(word.substr(0, slash));
    const std::string_view after = word.substr(slash + 1);
    const bool twoDigits = after.size() == 2 &&
                           std::isdigit(static_cast<unsigned char>(after[0])) &&
                           std::isdigit(static_cast<unsigned char>(after[1]));
    // "1699/00" gives 1700. Keeping the first year below 9999 means that adding one still leaves
    // four digits.
    return year != 0 && year < 9999 && twoDigits ? year + 1 : 0;
}

// Reads the words from `from` up to but not including `to`, which must not be less than `from`.
// The year is the last word, the month the one before it and the day the first of three, so one
// routine handles all three forms.
std::optional<PlainDate> plainDate(const std::vector<std::string>& parts, std::size_t from,
                                   std::size_t to) {
    std::size_t at = from;
    // Only the Gregorian escape is skipped. Another one, such as "@#DJULIAN@", stays as a word,
    // fails as a month, day or year, and leaves the date unread rather than placed by the wrong
    // calendar.
    if (at < to && parts[at] == "@#DGREGORIAN@") {
        ++at;
    }
    const std::size_t count = to - at;
    if (count < 1 || count > 3) {
        return std::nullopt;
    }
    PlainDate date;
    date.year = yearOf(parts[to - 1]);
    if (count >= 2) {
        date.month = monthOf(parts[to - 2]);
        if (date.month == 0) {
            return std::nullopt;
        }
    }
    if (count == 3) {
        date.day = smallNumber(parts[at]);
        // The month is known to be valid here, which daysIn() needs. "29 FEB 2021" fails because
        // 29 is more than 28. Year 1 stands in for an unreadable year, which is rejected just
        // below.
        if (date.day < 1 || date.day > daysIn(date.year == 0 ? 1 : date.year, date.month)) {
            return std::nullopt;
        }
    }
    if (date.year == 0) {
        return std::nullopt;
    }
    return date;
}

// A missing word gives parts.size(), so the caller can use the result directly as the end of a
// range.
std::size_t indexOf(const std::vector<std::string>& parts, std::string_view word,
                    std::size_t from) {
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (parts[i] == word) {
            return i;
        }
    }
    return parts.size();
}

// Copies the parts as written, zeros included. The bounds and the approximate flag are left to the
// caller.
void setFrom(GedcomDate& date, const PlainDate& plain) {
    date.year = plain.year;
    date.month = plain.month;
    date.day = plain.day;
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar, so that
// two dates' difference is the days between them.
long dayNumber(const DeathDate& date) {
    // January and February count with the year before, which puts a leap day at the end of its
    // year. 29 February 2020 gives 737789 and 1 March 2020 gives 737790.
    const long year = date.month <= 2 ? date.year - 1L : date.year;
    const long era = year / 400; // years are 0..10000: never negative
    const long yearOfEra = year - era * 400;
    const long month = date.month > 2 ? date.month - 3 : date.month + 9;
    // Gives the days before a month when March is month 0: April (1) gives 155 / 5 = 31 and May
    // (2) gives 308 / 5 = 61.
    const long dayOfYear = (153 * month + 2) / 5 + date.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

} // namespace

// Never fails: the text is kept as it came, and a date that can't be read simply has no bounds.
// The first word chooses which bounds are set, and surelyAfter() and surelyNotAfter() compare by
// those bounds alone.
GedcomDate parseGedcomDate(std::string_view text) {
    GedcomDate date;
    date.text = std::string(text);
    const std::vector<std::string> parts = words(text);
    // Every early return leaves this true; only a plain date read in full clears it, at the end.
    date.approximate = true;
    if (parts.empty()) {
        return date;
    }
    const std::string& head = parts.front();
    const std::size_t end = parts.size();
    if (head == "ABT" || head == "CAL" || head == "EST") {
        // About a date: the file gives no bound, so it is never placed
        // before or after another on its own.
        if (const auto plain = plainDate(parts, 1, end)) {
            setFrom(date, *plain);
        }
        return date;
    }
    if (head == "BEF" || head == "TO") {
        if (const auto plain = plainDate(parts, 1, end)) {
            setFrom(date, *plain);
            // The bound is the last day of the period named: "BEF 1900" may be as late as 31
            // December 1900.
            date.latest = plain->last();
        }
        return date;
    }
    if (head == "AFT") {
        if (const auto plain = plainDate(parts, 1, end)) {
            setFrom(date, *plain);
            date.earliest = plain->first();
        }
        return date;
    }
    if (head == "BET" || head == "FROM") {
        // Without the joining word, joint equals end. "FROM 1900" then reads its one date from the
        // rest of the line and keeps only the earliest bound.
        const std::size_t joint = indexOf(parts, head == "BET" ? "AND" : "TO", 1);
        const auto first = plainDate(parts, 1, joint);
        if (!first) {
            return date;
        }
        setFrom(date, *first);
        date.earliest = first->first();
        if (joint < end) {
            const auto second = plainDate(parts, joint + 1, end);
            date.latest = second ? std::optional(second->last()) : std::nullopt;
            // A missing or reversed second date drops both bounds: "BET 1900 AND 1890" keeps year
            // 1900 but can't be ordered against other dates. Testing `second` first matters, since
            // latest is empty without it.
            if (!second || *date.latest < *date.earliest) {
                date.earliest.reset();
                date.latest.reset();
            }
        }
        return date;
    }
    // "INT 12 MAR 2020 (the parish book)": a date read from a phrase; kept,
    // but not exact.
    const bool interpreted = head == "INT";
    std::size_t dateEnd = end;
    if (interpreted) {
        dateEnd = 1;
        // Stops at the word that opens the phrase, so "INT 12 MAR 2020 (THE PARISH BOOK)" passes
        // only words 1 to 3 to plainDate().
        while (dateEnd < end && parts[dateEnd].front() != '(') {
            ++dateEnd;
        }
    }
    const auto plain = plainDate(parts, interpreted ? 1 : 0, dateEnd);
    if (!plain) {
        return date;
    }
    setFrom(date, *plain);
    date.earliest = plain->first();
    date.latest = plain->last();
    date.approximate = interpreted;
    return date;
}

// Takes the closest the two dates could be and needs more than `days` between them. For "2020"
// against "MAR 2019" that gap is 276 days, so 275 gives true and 276 false. A missing bound gives
// false, which means unknown, not the reverse order.
bool surelyAfter(const GedcomDate& later, const GedcomDate& earlier, int days) {
    return later.earliest && earlier.latest &&
           dayNumber(*later.earliest) - dayNumber(*earlier.latest) > days;
}

// Equal days count as not after. This isn't the negation of surelyAfter(): for two dates that both
// say "2020", each function returns false.
bool surelyNotAfter(const GedcomDate& later, const GedcomDate& earlier) {
    return later.latest && earlier.earliest && *later.latest <= *earlier.earliest;
}

} // namespace harzel::genealogy
