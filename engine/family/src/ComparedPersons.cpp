// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparedPersons.h"

#include "PlaceShare.h"
#include "StatutoryBasis.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace harzel::family {
namespace {

// Items found by their key through an index, not a search: a family of many
// heirs is compared in one pass.
template <typename T> class ByKey {
public:
    template <typename KeyOf> ByKey(const std::vector<T>& items, KeyOf keyOf) {
        index_.reserve(items.size());
        for (const T& item : items) {
            index_.try_emplace(keyOf(item), &item);
        }
    }
    const T* find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string_view, const T*> index_;
};

ByKey<statute::HanafiPlace> placesOf(const statute::HanafiFamily& family) {
    return {family.places,
            [](const statute::HanafiPlace& place) -> std::string_view { return place.key; }};
}

ByKey<statute::StatutoryHeir> heirsOf(const statute::StatutoryDivision& division) {
    return {division.heirs,
            [](const statute::StatutoryHeir& heir) -> std::string_view { return heir.key; }};
}

ByKey<NamedPerson> namedByKey(const std::vector<NamedPerson>& named) {
    return {named, [](const NamedPerson& person) -> std::string_view { return person.key; }};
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
                             const ByKey<NamedPerson>& named) {
    ComparedPerson person;
    person.key = key;
    if (const NamedPerson* found = named.find(key)) {
        person.name = found->name;
        person.path = found->path;
    }
    if (comparison.statutoryAmounts) {
        person.statutoryAmount = 0;
    }
    return person;
}

// "Ali (children[0]) mirasından (TMK 580/2): sağ kalan eş (TMK 499)": each
// part passed to him, in the order passed.
std::string passedBasis(const statute::Transmission& transmission,
                        const std::vector<const statute::PassedPart*>& parts) {
    std::string basis;
    for (const statute::PassedPart* part : parts) {
        const statute::LaterDeath& death = transmission.estates[part->estate].death;
        basis += basis.empty() ? "" : "; ";
        basis += statute::personLabel(death.name, death.path) +
                 " mirasından (TMK 580/2): " + rolesBasis(part->roles);
    }
    return basis;
}

// The parts passed to each heir, by his key.
std::unordered_map<std::string_view, std::vector<const statute::PassedPart*>>
partsByHeir(const statute::Transmission& transmission) {
    std::unordered_map<std::string_view, std::vector<const statute::PassedPart*>> parts;
    for (const statute::PassedPart& part : transmission.parts) {
        parts[part.heir].push_back(&part);
    }
    return parts;
}

// His roles in the first estate, then each part passed to him.
class TransmissionBasis {
public:
    TransmissionBasis(const FamilyComparison& comparison, const statute::Transmission& transmission)
        : transmission_(transmission), first_(heirsOf(comparison.first)),
          parts_(partsByHeir(transmission)) {}

    std::string of(const std::string& key) const {
        const statute::StatutoryHeir* first = first_.find(key);
        const std::string own = first ? rolesBasis(first->roles) : std::string();
        const auto found = parts_.find(key);
        const std::string passed =
            found == parts_.end() ? std::string() : passedBasis(transmission_, found->second);
        return own.empty() || passed.empty() ? own + passed : own + "; " + passed;
    }

private:
    const statute::Transmission& transmission_;
    ByKey<statute::StatutoryHeir> first_;
    std::unordered_map<std::string_view, std::vector<const statute::PassedPart*>> parts_;
};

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
        const std::string& key = keyOf(tree, *entry);
        const auto found =
            std::find_if(tree.family.places.begin(), tree.family.places.end(),
                         [&](const statute::HanafiPlace& p) { return p.key == key; });
        const statute::HanafiPlace* place = found == tree.family.places.end() ? nullptr : &*found;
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
    const ByKey<statute::HanafiPlace> places = placesOf(hanafi.family);
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = rolesBasis(division.heirs[i].roles);
        add(std::move(person), places.find(division.heirs[i].key));
    }
    const ByKey<statute::StatutoryHeir> heirs = heirsOf(division);
    const ByKey<NamedPerson> byKey = namedByKey(named);
    for (const statute::HanafiPlace& place : hanafi.family.places) {
        if (heirs.find(place.key) == nullptr &&
            !placeShare(place, hanafi.division).share.isZero()) {
            add(hanafiOnlyRow(comparison, place.key, byKey), &place);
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
        const TransmissionBasis basis(comparison, transmission);
        for (ComparedPerson& person : persons) {
            person.statutoryBasis = basis.of(person.key);
        }
        return persons;
    }
    const SuccessionResult& table = *succession.result;
    const HanafiSide& hanafi = comparison.hanafi;
    const auto tableKey = [&](int p) -> const std::string& {
        return keyOf(succession.problems, table.persons[static_cast<std::size_t>(p)]);
    };
    // Each heir of the table by his key: his place among successiveHeirs.
    std::unordered_map<std::string_view, std::size_t> tableHeirs;
    for (std::size_t i = 0; i < hanafi.successiveHeirs.size(); ++i) {
        tableHeirs.try_emplace(tableKey(hanafi.successiveHeirs[i]), i);
    }
    std::vector<ComparedPerson> persons;
    const auto add = [&](ComparedPerson person) {
        const auto found = tableHeirs.find(person.key);
        if (found != tableHeirs.end()) {
            const int p = hanafi.successiveHeirs[found->second];
            person.hanafi = Fraction(table.reducedAmount(p), table.reducedBase());
            person.hanafiReason = successionReason(succession, p);
        }
        if (hanafi.successiveAmounts) {
            person.hanafiAmount = found == tableHeirs.end()
                                      ? 0
                                      : hanafi.successiveAmounts->lines[found->second].perPerson;
        }
        persons.push_back(std::move(person));
    };
    const TransmissionBasis basis(comparison, transmission);
    for (std::size_t i = 0; i < comparison.statutory.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = basis.of(person.key);
        add(std::move(person));
    }
    const ByKey<statute::StatutoryHeir> heirs = heirsOf(comparison.statutory);
    const ByKey<NamedPerson> byKey = namedByKey(named);
    for (const int p : hanafi.successiveHeirs) {
        if (heirs.find(tableKey(p)) == nullptr) {
            add(hanafiOnlyRow(comparison, tableKey(p), byKey));
        }
    }
    return persons;
}

} // namespace harzel::family
