// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyComparison.h"

#include "HanafiCalculation.h"
#include "PlaceShare.h"
#include "StatutoryBasis.h"
#include "TreePersons.h"

#include <algorithm>

namespace harzel::family {
namespace {

ComparisonRefusal treeRefusal(statute::FamilyRefusal refusal) {
    ComparisonRefusal refused;
    refused.source = ComparisonRefusal::Source::tree;
    refused.message = refusal.message;
    refused.tree = std::move(refusal);
    return refused;
}

ComparisonRefusal hanafiRefusal(std::string message) {
    ComparisonRefusal refused;
    refused.source = ComparisonRefusal::Source::hanafi;
    refused.message = std::move(message);
    return refused;
}

const statute::HanafiPlace* placeOf(const statute::HanafiFamily& family, const std::string& key) {
    for (const statute::HanafiPlace& place : family.places) {
        if (place.key == key) {
            return &place;
        }
    }
    return nullptr;
}

// Each statutory heir in the order of the Code's division, then whoever
// takes under Hanafi law alone, in tree order.
std::vector<ComparedPerson> comparedPersons(const FamilyComparison& comparison,
                                            const std::vector<NamedPerson>& named) {
    const statute::StatutoryDivision& division = comparison.statutory;
    const HanafiSide& hanafi = comparison.hanafi;
    std::vector<ComparedPerson> persons;
    const auto add = [&](ComparedPerson person, const statute::HanafiPlace* place) {
        if (place != nullptr) {
            const PlaceShare share = placeShare(*place, hanafi.division);
            person.hanafi = share.share;
            person.hanafiReason = placeReason(*place, share, hanafi.division, hanafi.explanation);
            if (hanafi.amounts) {
                person.hanafiAmount = share.line ? hanafi.amounts->lines[*share.line].perPerson : 0;
            }
        } else if (hanafi.amounts) {
            person.hanafiAmount = 0;
        }
        persons.push_back(std::move(person));
    };
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        const statute::StatutoryHeir& heir = division.heirs[i];
        ComparedPerson person;
        person.key = heir.key;
        person.name = heir.name;
        person.path = heir.paths.empty() ? std::string() : heir.paths.front();
        person.statutory = heir.share;
        person.reserved = heir.reserved;
        person.statutoryBasis = rolesBasis(heir.roles);
        if (comparison.statutoryAmounts) {
            person.statutoryAmount = comparison.statutoryAmounts->heirs[i];
        }
        add(std::move(person), placeOf(hanafi.family, heir.key));
    }
    for (const statute::HanafiPlace& place : hanafi.family.places) {
        if (statute::heirOf(division, place.key) != nullptr ||
            placeShare(place, hanafi.division).share.isZero()) {
            continue;
        }
        ComparedPerson person;
        person.key = place.key;
        if (const NamedPerson* found = namedPerson(named, place.key)) {
            person.name = found->name;
            person.path = found->path;
        }
        if (comparison.statutoryAmounts) {
            person.statutoryAmount = 0;
        }
        add(std::move(person), &place);
    }
    return persons;
}

} // namespace

std::optional<statute::StatutoryAmounts>
statutoryAmountsOf(const statute::StatutoryDivision& division,
                   const std::optional<EstateFigures>& figures) {
    if (!figures) {
        return std::nullopt;
    }
    return statute::statutoryAmounts(division, {figures->gross, figures->funeral, figures->debts,
                                                figures->bequest, figures->heirsConsent});
}

bool hasLaterDeaths(const statute::FamilyTree& tree) {
    const std::vector<NamedPerson> persons = treePersons(tree);
    return std::any_of(persons.begin(), persons.end(),
                       [](const NamedPerson& person) { return person.laterDeath != nullptr; });
}

Refusable<FamilyComparison> compareFamily(const statute::FamilyTree& tree,
                                          const std::optional<EstateFigures>& figures) {
    statute::Refusable<statute::StatutoryDivision> statutory = statute::divideByStatute(tree);
    if (!statutory) {
        return treeRefusal(statutory.refusal());
    }
    statute::Refusable<statute::HanafiFamily> family = statute::familyToHanafi(tree);
    if (!family) {
        return treeRefusal(family.refusal());
    }
    HanafiCalculationResult calculated = calculateHanafi(*family);
    if (!calculated.calculation) {
        return hanafiRefusal(std::move(calculated.refusal));
    }
    FamilyComparison comparison;
    comparison.statutory = std::move(statutory.value());
    comparison.first = comparison.statutory;
    comparison.statutoryAmounts = statutoryAmountsOf(comparison.statutory, figures);
    HanafiSide& hanafi = comparison.hanafi;
    hanafi.family = std::move(family.value());
    hanafi.division = std::move(calculated.calculation->division);
    hanafi.explanation = calculated.calculation->explanation;
    if (figures) {
        hanafi.amounts = settleDivision(*figures, hanafi.division);
        hanafi.deductionsGiven = figures->funeral > 0 || figures->debts > 0 || figures->bequest > 0;
    }
    comparison.persons = comparedPersons(comparison, treePersons(tree));
    comparison.disposable = comparison.statutory.disposable;
    comparison.notes = comparison.statutory.notes;
    comparison.notes.insert(comparison.notes.end(), hanafi.family.notes.begin(),
                            hanafi.family.notes.end());
    return comparison;
}

} // namespace harzel::family
