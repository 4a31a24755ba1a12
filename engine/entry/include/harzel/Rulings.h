// SPDX-License-Identifier: GPL-3.0-or-later
// The decision that the classification, the share rules and the settlement
// took for each heir class, kept in the calculation state as one small code a
// class, so that an explanation of the division can be read off the very
// decisions that made it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace harzel {

inline constexpr int heirClassCount = 22;

// The 22 heir classes in the entry window's reading order (the order of
// heirClasses).
enum class Heir : std::uint8_t {
    sons,
    daughters,
    sonsSons,
    sonsDaughters,
    sonsSonsSons,
    sonsSonsDaughters,
    husband,
    wives,
    father,
    fathersFather,
    fathersFathersFather,
    fullBrothers,
    fullSisters,
    paternalBrothers,
    paternalSisters,
    maternalSiblings,
    mother,
    mothersMother,
    fathersMother,
    mothersMothersMother,
    fathersMothersMother,
    fathersFathersMother,
};

// A set of heir classes: bit k stands for the class Heir(k).
using HeirSet = std::uint32_t;

constexpr HeirSet heirSet(Heir heir) {
    return HeirSet{1} << static_cast<unsigned>(heir);
}

template <typename... Heirs> constexpr HeirSet heirSet(Heir first, Heirs... rest) {
    return (heirSet(first) | ... | heirSet(rest));
}

// Why a class takes what it takes. The codes are stable: programs read them,
// so new codes go at the end and none is renumbered.
enum class Reason : std::uint8_t {
    none, // no decision was taken for the class
    descendantResiduary,
    descendantHalf,
    descendantsTwoThirds,
    daughtersWithSons,
    sonsDaughtersWithSonsSons,
    withSonsSonsSons,
    sixthBesideOneDaughter,
    excludedBySons,
    excludedBySonsOrSonsSons,
    excludedByTwoDaughters,
    excludedByHigherFemales,
    husbandHalf,
    husbandQuarter,
    wivesQuarter,
    wivesEighth,
    ascendantSixthBesideMale,
    ascendantSixthAndResidue,
    ascendantResiduary,
    excludedByFather,
    excludedByFatherOrGrandfather,
    siblingsExcluded,
    brotherResiduary,
    sistersWithBrothers,
    paternalSistersWithBrothers,
    sistersWithDaughters,
    sisterHalf,
    sistersTwoThirds,
    sixthBesideOneSister,
    excludedByFullBrothers,
    excludedByFullSistersTwoThirds,
    excludedByResiduaryFullSisters,
    maternalSiblingSixth,
    maternalSiblingsThird,
    excludedByFemaleDescendants,
    motherThird,
    motherSixthBesideDescendants,
    motherSixthBesideSiblings,
    motherSixthBesideBoth,
    motherThirdOfRemainder,
    excludedByMother,
    grandmotherSixth,
    grandmothersShareSixth,
    greatGrandmothersShareSixth,
    excludedByNearerGrandmother,
    excludedByMothersMother,
    excludedByGrandfatherOrNearerGrandmother,
    distantKinResiduary,
    emancipatorResiduary,
    residueExhausted,
    sixthWithoutResidue,
    sixthBesideOneSonsDaughter,
    excludedByExcludedNearerGrandmother,
};

inline constexpr std::size_t reasonCount =
    static_cast<std::size_t>(Reason::excludedByExcludedNearerGrandmother) + 1;

} // namespace harzel
