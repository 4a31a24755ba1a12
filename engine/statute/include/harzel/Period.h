// SPDX-License-Identifier: GPL-3.0-or-later
// The law that divides an estate is the law in force on the day of death
// (4722 art. 17; Law 864 art. 1): Ottoman law before 4.10.1926 (feraiz for
// mülk, the land-succession laws of 1867 and 1913 for mîrî and waqf land),
// the Civil Code of 1926 in its two texts, then the Civil Code of 2002 before
// and after Law 5650. A death on the day a law comes into force falls under
// the new law.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"

#include <string>
#include <string_view>

namespace harzel::statute {

enum class Period {
    ottomanMulk,     // ... – 3.10.1926, mülk: the Hanafi division
    ottomanMiri1867, // 21.5.1867 – 10.12.1912, mîrî / mevkufe land
    ottomanMiri1913, // 14.3.1913 – 3.10.1926, mîrî / mevkufe land
    mk743Original,   // 4.10.1926 – 22.11.1990
    mk743Amended,    // 23.11.1990 – 31.12.2001 (Law 3678)
    tmk2002,         // 1.1.2002 – 9.5.2007
    tmk2007,         // from 10.5.2007 (Law 5650)
};

// The first day of each law.
inline constexpr DeathDate miri1867InForce{1867, 5, 21};
inline constexpr DeathDate miri1913Uncertain{1912, 12, 11}; // to 13.3.1913, refused
inline constexpr DeathDate miri1913InForce{1913, 3, 14};
inline constexpr DeathDate civilCode1926InForce{1926, 10, 4};
inline constexpr DeathDate paternityAnnulled{1987, 9, 11}; // AYM E.1987/1 K.1987/18
inline constexpr DeathDate law3678InForce{1990, 11, 23};
inline constexpr DeathDate civilCode2002InForce{2002, 1, 1};
inline constexpr DeathDate law5650InForce{2007, 5, 10};

// The period of a death on `date` (none: today's law). Before 4.10.1926 the
// kind of the property decides: mülk, mîrî or mevkufe; "unknown" gives the
// land law, whose result stands beside the Hanafi one. Refuses a death
// before 1926 without the kind (PROPERTY_KIND), land before 21.5.1867
// (MIRI_BEFORE_1867) and land in the window where the 1913 law's date is
// uncertain (MIRI_DATE_UNCERTAIN).
Refusable<Period> periodOf(const std::optional<DeathDate>& date, PropertyKind property);

// "mk743-original", as the JSON writes it.
std::string_view periodKey(Period period);
// "743 sayılı Türk Kanunu Medenisi, 3678 sayılı Kanundan önceki metin".
std::string_view periodLaw(Period period);
// "743, 1926 metni": short enough for a column's header.
std::string_view periodShortName(Period period);

// The note under a division with a usufruct (TMK 796, 743 art. 445).
inline constexpr std::string_view usufructNote =
    "İntifa hakkı sahibinin ölümüyle sona erer, mirasçılarına geçmez (TMK 796); 743 m. 445 "
    "uyarınca irada çevrilmesi istenebilir.";

bool beforeCivilCode(Period period);
// The Civil Code of 2002, before or after Law 5650.
inline bool underTmk(Period period) {
    return period == Period::tmk2002 || period == Period::tmk2007;
}

// Why the sulh hukuk court and not a notary issues the certificate of
// inheritance for this death (the notaries' rules), or ""; `sameDay`: an
// heir died on the same day.
std::string courtNote(const FamilyTree& tree, bool sameDay = false);

} // namespace harzel::statute
