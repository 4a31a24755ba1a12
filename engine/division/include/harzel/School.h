// SPDX-License-Identifier: GPL-3.0-or-later
// The four Sunni schools and what each decides where they part: the rules
// that are data (which grandmothers inherit, whether the father excludes his
// mother, the shared third of the mushtaraka, what becomes of a surplus and of
// the distant kindred) read by one division. Zayd's method for the grandfather
// beside siblings and the akdariyya are procedures of their own.
#pragma once

#include "harzel/Rulings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace harzel {

enum class School : std::uint8_t { hanafi, shafii, maliki, hanbali };

inline constexpr std::array<School, 4> allSchools = {School::hanafi, School::shafii, School::maliki,
                                                     School::hanbali};

// The school of one division, and for the Maliki and Shafi'i schools whether
// their classical view is wanted: the surplus and the distant kindred's part
// to the public treasury. The later view (radd, the kindred by tenzîl) is the
// default.
struct SchoolChoice {
    School school = School::hanafi;
    bool classical = false;
    bool operator==(const SchoolChoice&) const = default;
};

// How the distant kindred divide: the Hanafi ahl al-qarâba (the four classes,
// nearest first, by Imam Muhammad's or Abû Yûsuf's method) or tenzîl (each
// relative in the place of the heir through whom he is related).
enum class KinWay : std::uint8_t { nearestClass, tenzil };

struct SchoolRules {
    // Zayd's method: the grandfather shares with full and consanguine
    // siblings; otherwise he excludes them (Abû Hanîfe, after Abû Bekr).
    bool grandfatherWithSiblings = false;
    // The grandmother classes that can inherit at all.
    HeirSet inheritingGrandmothers = 0;
    // The father and the father's father do not exclude the grandmothers of
    // their side (the Hanbali riwâya: the grandmother inherits while her son
    // lives).
    bool grandmothersBesideTheirSon = false;
    // A nearer grandmother of the father's side excludes a farther one of the
    // mother's side (a nearer one of the mother's side excludes a farther one
    // of the father's in every school).
    bool nearerPaternalExcludesFartherMaternal = true;
    // The nearer excludes the farther even when she is excluded herself.
    bool excludedNearerExcludes = true;
    // The full siblings share the uterine siblings' third (himâriyye).
    bool mushtaraka = false;
    // The school has a classical view that sends the surplus and the distant
    // kindred's part to the treasury.
    bool classicalTreasuryView = false;
    KinWay kin = KinWay::nearestClass;
};

inline constexpr HeirSet allGrandmothers =
    heirSet(Heir::mothersMother) | heirSet(Heir::fathersMother) |
    heirSet(Heir::mothersMothersMother) | heirSet(Heir::fathersMothersMother) |
    heirSet(Heir::fathersFathersMother);

constexpr SchoolRules rulesOf(School school) {
    switch (school) {
    case School::hanafi:
        return {.inheritingGrandmothers = allGrandmothers};
    case School::shafii:
        return {.grandfatherWithSiblings = true,
                .inheritingGrandmothers = allGrandmothers,
                .nearerPaternalExcludesFartherMaternal = false,
                .excludedNearerExcludes = false,
                .mushtaraka = true,
                .classicalTreasuryView = true,
                .kin = KinWay::tenzil};
    case School::maliki:
        // Only the mother's mothers and the father's mothers: not the
        // father's father's mother.
        return {.grandfatherWithSiblings = true,
                .inheritingGrandmothers = allGrandmothers & ~heirSet(Heir::fathersFathersMother),
                .nearerPaternalExcludesFartherMaternal = false,
                .excludedNearerExcludes = false,
                .mushtaraka = true,
                .classicalTreasuryView = true,
                .kin = KinWay::tenzil};
    case School::hanbali:
        return {.grandfatherWithSiblings = true,
                .inheritingGrandmothers = allGrandmothers,
                .grandmothersBesideTheirSon = true,
                .kin = KinWay::tenzil};
    }
    return {};
}

// Whether the choice sends the surplus and the kindred's part to the treasury.
constexpr bool treasuryView(SchoolChoice choice) {
    return choice.classical && rulesOf(choice.school).classicalTreasuryView;
}

std::string_view schoolCode(School school);    // "hanafi", "shafii", "maliki", "hanbali"
std::string_view schoolCaption(School school); // "Hanefî", "Şâfiî", "Mâlikî", "Hanbelî"
std::optional<School> schoolOfCode(std::string_view code);

} // namespace harzel
