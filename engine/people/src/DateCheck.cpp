// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/DateCheck.h"

#include <array>
#include <cstdio>

namespace harzel::statute {

bool dateExists(const DeathDate& date) {
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) {
        return false;
    }
    constexpr std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    const int days =
        monthDays[static_cast<std::size_t>(date.month - 1)] + (date.month == 2 && leap ? 1 : 0);
    return date.day <= days;
}

std::string missingDateText(const DeathDate& date) {
    std::array<char, 40> typed{};
    std::snprintf(typed.data(), typed.size(), "%02d.%02d.%04d", date.day, date.month, date.year);
    return std::string(typed.data()) + " diye bir tarih yok";
}

} // namespace harzel::statute
