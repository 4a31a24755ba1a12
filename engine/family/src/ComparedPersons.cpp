// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparedPersons.h"

#include "PlaceShare.h"
#include "StatutoryBasis.h"

#include <algorithm>

namespace harzel::family {
namespace {

const statute::HanafiPlace* placeOf(const statute::HanafiFamily& family, const std::string& key) {
    for (const statute::HanafiPlace& place : family.places) {
        if (place.key == key) {
            return &place;
        }
    }
    return nullptr;
}

// A row with the Civil Code's side filled from the heir.
ComparedPerson statutoryRow(const FamilyComparison& comparison, std::size_t heir) {
    const statute::StatutoryHeir& taker = comparison.statutory.heirs[heir];
    ComparedPerson person;
    person.key = taker.key;
    person.name = taker.name;
    person.path = taker.paths.empty() ? std::string() : taker.paths.front();
    person.statutory = taker.share;
    person.reserved = taker.reserved;
    if (comparison.statutoryAmounts) {
        person.statutoryAmount = comparison.statutoryAmounts->heirs[heir];
    }
    return person;
}

// A row for one who takes under Hanafi law alone.
ComparedPerson hanafiOnlyRow(const FamilyComparison& comparison, const std::string& key,
                             const std::vector<NamedPerson>& named) {
    ComparedPerson person;
    person.key = key;
    if (const NamedPerson* found = namedPerson(named, key)) {
        person.name = found->name;
        person.path = found->path;
    }
    if (comparison.statutoryAmounts) {
        person.statutoryAmount = 0;
    }
    return person;
}

// "Ali (children[0]) mirasından (TMK 580/2): sağ kalan eş (TMK 499)".
std::string passedBasis(const statute::Transmission& transmission, const std::string& key) {
    std::string basis;
    for (const statute::PassedPart& part : transmission.parts) {
        if (part.heir != key) {
            continue;
        }
        const statute::LaterDeath& death = transmission.estates[part.estate].death;
        basis += basis.empty() ? "" : "; ";
        basis += statute::personLabel(death.name, death.path) + " mirasından (TMK 580/2): " +
                 rolesBasis(part.roles, transmission.estates[part.estate].own.period);
    }
    return basis;
}

// His roles in the first estate, then each part passed to him.
std::string basisAfterTransmission(const FamilyComparison& comparison,
                                   const statute::Transmission& transmission,
                                   const std::string& key) {
    const statute::StatutoryHeir* first = statute::heirOf(comparison.first, key);
    const std::string own =
        first ? rolesBasis(first->roles, comparison.first.period) : std::string();
    const std::string passed = passedBasis(transmission, key);
    return own.empty() || passed.empty() ? own + passed : own + "; " + passed;
}

// Why the composed table gives him his part: his line in each problem where
// he has sihām, a later death's named.
std::string successionReason(const HanafiSuccession& succession, int person) {
    std::string reason;
    for (std::size_t k = 0; k < succession.problems.size(); ++k) {
        const SuccessionProblem& problem = succession.result->problems[k];
        const auto entry =
            std::find_if(problem.entries.begin(), problem.entries.end(),
                         [&](const ProblemEntry& e) { return e.person == person && e.siham > 0; });
        if (entry == problem.entries.end()) {
            continue;
        }
        const TreeProblem& tree = succession.problems[k];
        const statute::HanafiPlace* place = placeOf(tree.family, keyOf(tree, *entry));
        if (place == nullptr) {
            continue;
        }
        const HanafiCalculation& calculation = succession.calculations[k];
        const std::string sentence = placeReason(*place, placeShare(*place, calculation.division),
                                                 calculation.division, calculation.explanation);
        if (!reason.empty()) {
            reason += ' ';
        }
        if (k > 0) {
            reason += "Sonradan ölen " + succession.deceasedLabels[k] + " mirasından: ";
        }
        reason += sentence;
    }
    return reason;
}

} // namespace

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
                person.hanafiAmount = placeAmount(share, *hanafi.amounts);
            }
        } else if (hanafi.amounts) {
            person.hanafiAmount = 0;
        }
        persons.push_back(std::move(person));
    };
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = rolesBasis(division.heirs[i].roles, division.period);
        add(std::move(person), placeOf(hanafi.family, division.heirs[i].key));
    }
    for (const statute::HanafiPlace& place : hanafi.family.places) {
        if (statute::heirOf(division, place.key) == nullptr &&
            !placeShare(place, hanafi.division).share.isZero()) {
            add(hanafiOnlyRow(comparison, place.key, named), &place);
        }
    }
    return persons;
}

std::vector<ComparedPerson> comparedAfterLaterDeaths(const FamilyComparison& comparison,
                                                     const statute::Transmission& transmission,
                                                     const HanafiSuccession& succession,
                                                     const std::vector<NamedPerson>& named) {
    if (!succession.result) {
        // No later death entered the Hanafi table: the first division stands.
        std::vector<ComparedPerson> persons = comparedPersons(comparison, named);
        for (ComparedPerson& person : persons) {
            person.statutoryBasis = basisAfterTransmission(comparison, transmission, person.key);
        }
        return persons;
    }
    const SuccessionResult& table = *succession.result;
    const HanafiSide& hanafi = comparison.hanafi;
    const auto tableKey = [&](int p) -> const std::string& {
        return keyOf(succession.problems, table.persons[static_cast<std::size_t>(p)]);
    };
    std::vector<ComparedPerson> persons;
    const auto add = [&](ComparedPerson person) {
        const std::vector<int>& heirs = hanafi.successiveHeirs;
        const auto found = std::find_if(heirs.begin(), heirs.end(),
                                        [&](int p) { return tableKey(p) == person.key; });
        const auto heir = static_cast<std::size_t>(found - heirs.begin());
        if (found != heirs.end()) {
            person.hanafi = Fraction(table.reducedAmount(*found), table.reducedBase());
            person.hanafiReason = successionReason(succession, *found);
        }
        if (hanafi.successiveAmounts) {
            person.hanafiAmount =
                found == heirs.end() ? 0 : hanafi.successiveAmounts->lines[heir].perPerson;
        }
        persons.push_back(std::move(person));
    };
    for (std::size_t i = 0; i < comparison.statutory.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = basisAfterTransmission(comparison, transmission, person.key);
        add(std::move(person));
    }
    for (const int p : hanafi.successiveHeirs) {
        if (statute::heirOf(comparison.statutory, tableKey(p)) == nullptr) {
            add(hanafiOnlyRow(comparison, tableKey(p), named));
        }
    }
    return persons;
}

} // namespace harzel::family
