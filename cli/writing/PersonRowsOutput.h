// SPDX-License-Identifier: GPL-3.0-or-later
// Every person of a family once, by id, under each law asked for, as JSON
// and as text. With --law both:
//
//   "persons":[{"id":K,"name":N or null,"hanafi":"a/b","civil":"c/d",
//     "difference":"e/f"[,"hanafiAmount":"A","civilAmount":"B"],
//     "diedBeforeDivision":false,"estates":[{"from":K or null,"hanafi":"a/b",
//     "civil":"c/d"[,"hanafiAmount":"A","civilAmount":"B"]},...]},...]
//   [,"estateAmounts":[{"from":K or null,"hanafi":{"divided":"D","others":"O",
//     "remainder":"R"},"civil":{...}},...]]
//
// With one law alone (--law hanafi, --law medeni) the other law's fields and
// "difference" are absent, not zero, and a person's estates are those that
// give him something under that law. The fractions are of the first
// estate; the amounts, with an estate, are each estate's own settlement:
// in each estate the persons' amounts, "others" (the State's part, or what no
// heir takes under Hanafi law) and "remainder" (the kuruş that cutting each
// part leaves) add up to "divided". A row's own amounts are his total by the
// division of the final shares, and may differ by a kuruş from the sum of his
// estates' amounts, each estate being cut apart.
#pragma once

#include "harzel/FamilyComparison.h"

#include <string>
#include <string_view>
#include <vector>

namespace harzel::cli {

struct RowLaws {
    bool hanafi = true;
    bool civil = true;
    // The school the family's Hanafi side was divided by, as headings name it.
    std::string_view school = "Hanefî";
};

void appendPersonsJson(std::string& out, const std::vector<family::PersonRow>& rows,
                       const std::vector<family::EstateAmounts>& estates, RowLaws laws);

// The same as text: a heading, a line a person and, when `byEstate`, a line
// for each estate that gives him something.
void appendPersonsText(std::string& out, const std::vector<family::PersonRow>& rows, RowLaws laws,
                       bool byEstate);

} // namespace harzel::cli
