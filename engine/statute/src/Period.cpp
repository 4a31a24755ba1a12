// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Period.h"

#include <array>

namespace harzel::statute {
namespace {

struct PeriodWords {
    std::string_view key;
    std::string_view law;
    std::string_view shortName;
};

// In the order of Period.
constexpr std::array<PeriodWords, 7> periodWords = {{
    {"ottoman-mulk", "Osmanlı hukuku: mülk (emlâk) için Hanafi feraizi (Arazi Kanunnamesi m. 2)",
     "Hanafi feraizi (mülk)"},
    {"ottoman-miri-1867",
     "Osmanlı hukuku: mîrî ve mevkufe arazi için 17 Muharrem 1284 (21.5.1867) tarihli intikal "
     "kanunu",
     "1284 arazi intikal kanunu"},
    {"ottoman-miri-1913",
     "Osmanlı hukuku: Arazi-i Emiriyye ve Mevkufenin İntikali Hakkında Kanun-ı Muvakkat "
     "(1331/1328)",
     "1913 arazi intikal kanunu"},
    {"mk743-original", "743 sayılı Türk Kanunu Medenisi, 3678 sayılı Kanundan önceki metin",
     "743, 1926 metni"},
    {"mk743-3678", "743 sayılı Türk Kanunu Medenisi, 3678 sayılı Kanunla değişik metin",
     "743, 3678 ile değişik"},
    {"tmk-2002", "4721 sayılı Türk Medenî Kanunu, 5650 sayılı Kanundan önceki metin",
     "TMK, 5650 öncesi"},
    {"tmk-2007", "4721 sayılı Türk Medenî Kanunu, 5650 sayılı Kanunla değişik metin", "TMK"},
}};

} // namespace

Refusable<Period> periodOf(const std::optional<DeathDate>& date, PropertyKind property) {
    if (!date || *date >= law5650InForce) {
        return Period::tmk2007;
    }
    if (*date >= civilCode2002InForce) {
        return Period::tmk2002;
    }
    if (*date >= law3678InForce) {
        return Period::mk743Amended;
    }
    if (*date >= civilCode1926InForce) {
        return Period::mk743Original;
    }
    switch (property) {
    case PropertyKind::unstated:
        return familyRefusal(FamilyFault::propertyKind);
    case PropertyKind::mulk:
        return Period::ottomanMulk;
    default:
        break;
    }
    if (*date >= miri1913InForce) {
        return Period::ottomanMiri1913;
    }
    if (*date >= miri1913Uncertain) {
        return familyRefusal(FamilyFault::miriDateUncertain);
    }
    if (*date >= miri1867InForce) {
        return Period::ottomanMiri1867;
    }
    return familyRefusal(FamilyFault::miriBefore1867);
}

std::string_view periodKey(Period period) {
    return periodWords[static_cast<std::size_t>(period)].key;
}

std::string_view periodLaw(Period period) {
    return periodWords[static_cast<std::size_t>(period)].law;
}

std::string_view periodShortName(Period period) {
    return periodWords[static_cast<std::size_t>(period)].shortName;
}

bool beforeCivilCode(Period period) {
    return period == Period::ottomanMulk || period == Period::ottomanMiri1867 ||
           period == Period::ottomanMiri1913;
}

} // namespace harzel::statute
