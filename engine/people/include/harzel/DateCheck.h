// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a day of the Gregorian calendar exists, and how the program says
// that one does not: a date typed in the right form may still name no day
// ("31.02.2024"), and the user is told so rather than told the form.
#pragma once

#include "harzel/FamilyTree.h"

#include <string>

namespace harzel::statute {

// A month of 1-12 with the day in it: February 29 only in a leap year.
bool dateExists(const DeathDate& date);

// "31.02.2024 diye bir tarih yok", the date written as it is typed.
std::string missingDateText(const DeathDate& date);

} // namespace harzel::statute
