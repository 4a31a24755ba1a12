// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparedPersons.h"

#include "PlaceShare.h"
#include "StatutoryBasis.h"

#include <algorithm>

namespace harzel::family {
namespace {

// A person related by two ties has a place for each.
std::vector<const statute::HanafiPlace*> placesOf(const statute::HanafiFamily& family,
                                                  const std::string& key) {
    std::vector<const statute::HanafiPlace*> places;
    for (const statute::HanafiPlace& place : family.places) {
        if (place.key == key) {
            places.push_back(&place);
        }
    }
    return places;
}

// His place on the line of a problem the composition names.
const statute::HanafiPlace* placeOnLine(const TreeProblem& problem, const std::string& key,
                                        int line) {
    for (const statute::HanafiPlace& place : problem.family.places) {
        if (place.key == key && successionLineOf(place, problem.family) == line) {
            return &place;
        }
    }
    return nullptr;
}

void addSentence(std::string& text, const std::string& sentence) {
    if (!sentence.empty()) {
        text += text.empty() ? "" : " ";
        text += sentence;
    }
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
        basis += statute::personLabel(death.name, death.path) +
                 " mirasından (TMK 580/2): " + rolesBasis(part.roles);
    }
    return basis;
}

// His roles in the first estate, then each part passed to him.
std::string basisAfterTransmission(const FamilyComparison& comparison,
                                   const statute::Transmission& transmission,
                                   const std::string& key) {
    const statute::StatutoryHeir* first = statute::heirOf(comparison.first, key);
    const std::string own = first ? rolesBasis(first->roles) : std::string();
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
        const statute::HanafiPlace* place = placeOnLine(tree, keyOf(tree, *entry), entry->line);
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

// Each later deceased divided apart, in order of death: what he holds
// passes to his heirs by his own division, and his row keeps only what the
// Code gives him.
void passApart(std::vector<ComparedPerson>& persons, const FamilyComparison& comparison,
               const HanafiSuccession& succession, const std::vector<NamedPerson>& named) {
    const auto rowOf = [&](const std::string& key) -> ComparedPerson& {
        const auto found = std::find_if(persons.begin(), persons.end(),
                                        [&](const ComparedPerson& p) { return p.key == key; });
        if (found != persons.end()) {
            return *found;
        }
        return persons.emplace_back(hanafiOnlyRow(comparison, key, named));
    };
    for (const DividedApart& death : succession.apart) {
        ComparedPerson& deceased = rowOf(death.key);
        const Fraction held = deceased.hanafi;
        deceased.hanafi = Fraction();
        deceased.hanafiReason.clear();
        const HanafiCalculation& own = death.calculation;
        for (const statute::HanafiPlace& place : death.family.places) {
            const PlaceShare share = placeShare(place, own.division);
            if (share.share.isZero()) {
                continue;
            }
            ComparedPerson& heir = rowOf(place.key);
            heir.hanafi += held * share.share;
            addSentence(heir.hanafiReason,
                        "Sonradan ölen " + death.label + " mirasından: " +
                            placeReason(place, share, own.division, own.explanation));
        }
    }
    std::erase_if(
        persons, [](const ComparedPerson& p) { return p.hanafi.isZero() && p.statutory.isZero(); });
}

} // namespace

std::vector<ComparedPerson> comparedPersons(const FamilyComparison& comparison,
                                            const std::vector<NamedPerson>& named) {
    const statute::StatutoryDivision& division = comparison.statutory;
    const HanafiSide& hanafi = comparison.hanafi;
    std::vector<ComparedPerson> persons;
    // Each of his ties adds its share, its amount and its reason.
    const auto add = [&](ComparedPerson person) {
        if (hanafi.amounts) {
            person.hanafiAmount = 0;
        }
        for (const statute::HanafiPlace* place : placesOf(hanafi.family, person.key)) {
            const PlaceShare share = placeShare(*place, hanafi.division);
            person.hanafi += share.share;
            addSentence(person.hanafiReason,
                        placeReason(*place, share, hanafi.division, hanafi.explanation));
            if (hanafi.amounts) {
                *person.hanafiAmount += placeAmount(share, *hanafi.amounts);
            }
        }
        persons.push_back(std::move(person));
    };
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = rolesBasis(division.heirs[i].roles);
        add(std::move(person));
    }
    for (const statute::HanafiPlace& place : hanafi.family.places) {
        const bool listed =
            std::any_of(persons.begin(), persons.end(),
                        [&](const ComparedPerson& p) { return p.key == place.key; });
        if (!listed && !placeShare(place, hanafi.division).share.isZero()) {
            add(hanafiOnlyRow(comparison, place.key, named));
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
        passApart(persons, comparison, succession, named);
        return persons;
    }
    const SuccessionResult& table = *succession.result;
    const HanafiSide& hanafi = comparison.hanafi;
    const auto tableKey = [&](int p) -> const std::string& {
        return keyOf(succession.problems, table.persons[static_cast<std::size_t>(p)]);
    };
    std::vector<ComparedPerson> persons;
    // A person related by two ties in one problem is two persons of the
    // table: his part is theirs together.
    const auto add = [&](ComparedPerson person) {
        const std::vector<int>& heirs = hanafi.successiveHeirs;
        if (hanafi.successiveAmounts) {
            person.hanafiAmount = 0;
        }
        for (std::size_t heir = 0; heir < heirs.size(); ++heir) {
            if (tableKey(heirs[heir]) != person.key) {
                continue;
            }
            person.hanafi += Fraction(table.reducedAmount(heirs[heir]), table.reducedBase());
            addSentence(person.hanafiReason, successionReason(succession, heirs[heir]));
            if (hanafi.successiveAmounts) {
                *person.hanafiAmount += hanafi.successiveAmounts->lines[heir].perPerson;
            }
        }
        persons.push_back(std::move(person));
    };
    for (std::size_t i = 0; i < comparison.statutory.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = basisAfterTransmission(comparison, transmission, person.key);
        add(std::move(person));
    }
    for (const int p : hanafi.successiveHeirs) {
        const bool listed =
            std::any_of(persons.begin(), persons.end(),
                        [&](const ComparedPerson& row) { return row.key == tableKey(p); });
        if (!listed) {
            add(hanafiOnlyRow(comparison, tableKey(p), named));
        }
    }
    passApart(persons, comparison, succession, named);
    return persons;
}

} // namespace harzel::family
