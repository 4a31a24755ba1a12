// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/GedcomDate.h"

#include "GedcomCalendars.h"
#include "GedcomText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace harzel::genealogy {
namespace {

using statute::DeathDate;

// The words of the date, upper-cased; "@#DFRENCH R@", the one escape with a
// space in it, one word.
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
            std::string word = upper(text.substr(start, at - start));
            if (!result.empty() && result.back() == "@#DFRENCH" && word == "R@") {
                result.back() = "@#DFRENCH R@";
                continue;
            }
            result.push_back(std::move(word));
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

// A year, or its dual form ("1699/00") read as the later year, as a
// calendar today counts it: the old year ran to 24 March.
int yearOf(std::string_view word, Calendar calendar) {
    const std::size_t slash = word.find('/');
    if (slash == std::string_view::npos) {
        return smallNumber(word);
    }
    if (calendar != Calendar::gregorian && calendar != Calendar::julian) {
        return 0;
    }
    const int year = smallNumber(word.substr(0, slash));
    const std::string_view after = word.substr(slash + 1);
    const bool twoDigits = after.size() == 2 &&
                           std::isdigit(static_cast<unsigned char>(after[0])) &&
                           std::isdigit(static_cast<unsigned char>(after[1]));
    return year != 0 && year < 9999 && twoDigits ? year + 1 : 0;
}

// The calendar a date's first word names, if it names one.
std::optional<Calendar> calendarNamed(std::string_view word) {
    if (word == "@#DGREGORIAN@" || word == "GREGORIAN") {
        return Calendar::gregorian;
    }
    if (word == "@#DJULIAN@" || word == "JULIAN") {
        return Calendar::julian;
    }
    if (word == "@#DHEBREW@" || word == "HEBREW") {
        return Calendar::hebrew;
    }
    if (word == "@#DFRENCH R@" || word == "FRENCH_R") {
        return Calendar::french;
    }
    return std::nullopt;
}

// One date of a calendar, "12 MAR 2020", "MAR 2020" or "2020", as the first
// and the last Julian day it can stand for.
struct Plain {
    long first = 0;
    long last = 0;
    Calendar calendar = Calendar::gregorian;
    int year = 0;
    int month = 0; // 0: not given
    int day = 0;
    bool numeric = false;
};

// "18.11.1969": day, month and year with dots, as some programs write a
// date in the user's own form.
std::optional<Plain> numericDate(std::string_view word) {
    const std::size_t dot = word.find('.');
    const std::size_t second = dot == std::string_view::npos ? dot : word.find('.', dot + 1);
    if (second == std::string_view::npos || word.size() - second - 1 != 4) {
        return std::nullopt;
    }
    Plain plain;
    plain.day = smallNumber(word.substr(0, dot));
    plain.month = smallNumber(word.substr(dot + 1, second - dot - 1));
    plain.year = smallNumber(word.substr(second + 1));
    if (dot > 2 || second - dot - 1 > 2 || plain.year == 0 || plain.month < 1 || plain.month > 12 ||
        plain.day < 1 || plain.day > daysInMonth(Calendar::gregorian, plain.year, plain.month)) {
        return std::nullopt;
    }
    plain.first = plain.last = julianDay(Calendar::gregorian, plain.year, plain.month, plain.day);
    plain.numeric = true;
    return plain;
}

std::optional<Plain> plainDate(const std::vector<std::string>& parts, std::size_t from,
                               std::size_t to) {
    Plain plain;
    if (from < to) {
        if (const auto calendar = calendarNamed(parts[from])) {
            plain.calendar = *calendar;
            ++from;
        } else if (parts[from].front() == '@') {
            return std::nullopt; // @#DROMAN@, @#DUNKNOWN@: no day of ours
        }
    }
    const std::size_t count = to - from;
    if (count == 1 && plain.calendar == Calendar::gregorian) {
        if (auto numeric = numericDate(parts[from])) {
            return numeric;
        }
    }
    if (count < 1 || count > 3) {
        return std::nullopt;
    }
    plain.year = yearOf(parts[to - 1], plain.calendar);
    if (plain.year == 0) {
        return std::nullopt;
    }
    if (count >= 2) {
        plain.month = monthNumber(plain.calendar, parts[to - 2]);
        if (plain.month == 0 || daysInMonth(plain.calendar, plain.year, plain.month) == 0) {
            return std::nullopt;
        }
    }
    if (count == 3) {
        plain.day = smallNumber(parts[from]);
        if (plain.day < 1 || plain.day > daysInMonth(plain.calendar, plain.year, plain.month)) {
            return std::nullopt;
        }
    }
    const int firstMonth = plain.month == 0 ? 1 : plain.month;
    int lastMonth = plain.month == 0 ? monthsIn(plain.calendar) : plain.month;
    if (daysInMonth(plain.calendar, plain.year, lastMonth) == 0) {
        --lastMonth; // a Hebrew common year ends with Elul all the same; only ADS is missing
    }
    plain.first = julianDay(plain.calendar, plain.year, firstMonth, plain.day == 0 ? 1 : plain.day);
    plain.last =
        julianDay(plain.calendar, plain.year, lastMonth,
                  plain.day == 0 ? daysInMonth(plain.calendar, plain.year, lastMonth) : plain.day);
    return plain;
}

DeathDate dateOf(long julianDay) {
    const GregorianDay day = gregorianOf(julianDay);
    return {day.year, day.month, day.day};
}

// The day the years before or after: 29 February on the 28th where the
// year has none.
DeathDate yearsFrom(const DeathDate& date, int years) {
    DeathDate moved{date.year + years, date.month, date.day};
    if (moved.year < 1) {
        moved = {1, 1, 1};
    }
    moved.day = std::min(moved.day, daysInMonth(Calendar::gregorian, moved.year, moved.month));
    return moved;
}

void setFrom(GedcomDate& date, const Plain& plain) {
    date.numeric = plain.numeric;
    if (plain.calendar == Calendar::gregorian) {
        date.year = plain.year;
        date.month = plain.month;
        date.day = plain.day;
        return;
    }
    const DeathDate first = dateOf(plain.first);
    date.year = first.year;
    date.month = plain.day != 0 ? first.month : 0;
    date.day = plain.day != 0 ? first.day : 0;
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

long dayNumber(const DeathDate& date) {
    return julianDay(Calendar::gregorian, date.year, date.month, date.day);
}

} // namespace

GedcomDate parseGedcomDate(std::string_view text) {
    GedcomDate date;
    date.text = std::string(text);
    const std::vector<std::string> parts = words(text);
    date.approximate = true;
    if (parts.empty()) {
        return date;
    }
    const std::string& head = parts.front();
    const std::size_t end = parts.size();
    if (head == "ABT" || head == "CAL" || head == "EST") {
        if (const auto plain = plainDate(parts, 1, end)) {
            setFrom(date, *plain);
            const int margin = head == "CAL" ? calculatedYears : aboutYears;
            date.earliest = yearsFrom(dateOf(plain->first), -margin);
            date.latest = yearsFrom(dateOf(plain->last), margin);
        }
        return date;
    }
    if (head == "BEF" || head == "TO") {
        if (const auto plain = plainDate(parts, 1, end)) {
            setFrom(date, *plain);
            // Before a day is not on it; "TO" a day still is.
            date.latest = dateOf(head == "BEF" ? plain->first - 1 : plain->last);
        }
        return date;
    }
    if (head == "AFT") {
        if (const auto plain = plainDate(parts, 1, end)) {
            setFrom(date, *plain);
            date.earliest = dateOf(plain->last + 1); // strictly after
        }
        return date;
    }
    if (head == "BET" || head == "FROM") {
        const std::size_t joint = indexOf(parts, head == "BET" ? "AND" : "TO", 1);
        const auto first = plainDate(parts, 1, joint);
        if (!first || (head == "BET" && joint == end)) {
            return date;
        }
        setFrom(date, *first);
        date.earliest = dateOf(first->first);
        if (joint < end) {
            const auto second = plainDate(parts, joint + 1, end);
            if (!second || second->last < first->first) {
                date.earliest.reset();
                return date;
            }
            date.latest = dateOf(second->last);
            date.numeric = date.numeric || second->numeric;
        }
        return date;
    }
    // "INT 12 MAR 2020 (the parish book)": a date read from a phrase; kept,
    // but not exact.
    const bool interpreted = head == "INT";
    std::size_t dateEnd = end;
    if (interpreted) {
        dateEnd = 1;
        while (dateEnd < end && parts[dateEnd].front() != '(') {
            ++dateEnd;
        }
    }
    const auto plain = plainDate(parts, interpreted ? 1 : 0, dateEnd);
    if (!plain) {
        return date;
    }
    setFrom(date, *plain);
    date.earliest = dateOf(plain->first);
    date.latest = dateOf(plain->last);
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

bool surelyWithin(const GedcomDate& later, const GedcomDate& earlier, int days) {
    return later.latest && earlier.earliest &&
           dayNumber(*later.latest) - dayNumber(*earlier.earliest) <= days;
}

bool surelyYearsBefore(const GedcomDate& birth, const GedcomDate& date, int years) {
    return birth.latest && date.earliest && yearsFrom(*birth.latest, years) < *date.earliest;
}

} // namespace harzel::genealogy
