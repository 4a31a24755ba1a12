// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparedPersons.h"

#include "PlaceShare.h"
#include "StatutoryBasis.h"
#include "harzel/PlaceWords.h"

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
            index_[keyOf(item)].push_back(&item);
        }
    }
    // Every item under the key, in their order.
    const std::vector<const T*>& all(std::string_view key) const {
        static const std::vector<const T*> none;
        const auto found = index_.find(key);
        return found == index_.end() ? none : found->second;
    }
    const T* find(std::string_view key) const {
        const std::vector<const T*>& items = all(key);
        return items.empty() ? nullptr : items.front();
    }

private:
    std::unordered_map<std::string_view, std::vector<const T*>> index_;
};

// A person related by two ties has a place for each.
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

// The rows made so far by key, an index into the rows.
using RowIndex = std::unordered_map<std::string, std::size_t>;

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
    // The same index reads the heir here and his amount below, so statutoryAmounts must have been
    // made from this very division.
    const statute::StatutoryHeir& taker = comparison.statutory.heirs[heir];
    ComparedPerson person;
    person.key = taker.key;
    person.name = taker.name;
    // An heir without a recorded path keeps an empty one, since front() on an empty vector is
    // undefined.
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

// "Ali, oğlu mirasından (TMK 580/2): sağ kalan eş (TMK 499)": each
// part passed to him, in the order passed.
std::string passedBasis(const statute::Transmission& transmission,
                        const std::vector<const statute::PassedPart*>& parts) {
    std::string basis;
    for (const statute::PassedPart* part : parts) {
        const statute::LaterDeath& death = transmission.estates[part->estate].death;
        basis += basis.empty() ? "" : "; ";
        basis += statute::placedName(death.name, death.path, death.family->sex) +
                 " mirasından (TMK 580/2): " +
                 rolesBasis(part->roles, transmission.estates[part->estate].own.period);
    }
    return basis;
}

// His roles in the first estate, then each part passed to him.
class TransmissionBasis {
public:
    TransmissionBasis(const FamilyComparison& comparison, const statute::Transmission& transmission)
        : transmission_(transmission), firstPeriod_(comparison.first.period),
          first_(heirsOf(comparison.first)),
          parts_(transmission.parts,
                 [](const statute::PassedPart& part) -> std::string_view { return part.heir; }) {}

    std::string of(const std::string& key) const {
        const statute::StatutoryHeir* first = first_.find(key);
        const std::string own = first ? rolesBasis(first->roles, firstPeriod_) : std::string();
        const std::string passed = passedBasis(transmission_, parts_.all(key));
        return own.empty() || passed.empty() ? own + passed : own + "; " + passed;
    }

private:
    const statute::Transmission& transmission_;
    statute::Period firstPeriod_;
    ByKey<statute::StatutoryHeir> first_;
    ByKey<statute::PassedPart> parts_;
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
void passApart(std::vector<ComparedPerson>& persons, RowIndex& rows,
               const FamilyComparison& comparison, const HanafiSuccession& succession,
               const ByKey<NamedPerson>& named) {
    const auto rowOf = [&](const std::string& key) -> ComparedPerson& {
        const auto [at, added] = rows.try_emplace(key, persons.size());
        if (added) {
            persons.push_back(hanafiOnlyRow(comparison, key, named));
        }
        return persons[at->second];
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

// The rows of one death, each made entered in `rows`.
std::vector<ComparedPerson> comparedPersons(const FamilyComparison& comparison,
                                            const std::vector<NamedPerson>& named, RowIndex& rows);

} // namespace

std::vector<ComparedPerson> comparedPersons(const FamilyComparison& comparison,
                                            const std::vector<NamedPerson>& named) {
    RowIndex rows;
    return comparedPersons(comparison, named, rows);
}

namespace {

std::vector<ComparedPerson> comparedPersons(const FamilyComparison& comparison,
                                            const std::vector<NamedPerson>& named, RowIndex& rows) {
    const statute::StatutoryDivision& division = comparison.statutory;
    const HanafiSide& hanafi = comparison.hanafi;
    const ByKey<statute::HanafiPlace> places = placesOf(hanafi.family);
    std::vector<ComparedPerson> persons;
    // Each of his ties adds its share, its amount and its reason.
    const auto add = [&](ComparedPerson person) {
        if (hanafi.amounts) {
            person.hanafiAmount = 0;
        }
        for (const statute::HanafiPlace* place : places.all(person.key)) {
            const PlaceShare share = placeShare(*place, hanafi.division);
            person.hanafi += share.share;
            addSentence(person.hanafiReason,
                        placeReason(*place, share, hanafi.division, hanafi.explanation,
                                    hanafi.bySchool ? &*hanafi.bySchool : nullptr));
            if (hanafi.amounts) {
                *person.hanafiAmount += placeAmount(share, *hanafi.amounts);
            }
        }
        rows.try_emplace(person.key, persons.size());
        persons.push_back(std::move(person));
    };
    for (std::size_t i = 0; i < division.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = rolesBasis(division.heirs[i].roles, division.period);
        add(std::move(person));
    }
    const ByKey<NamedPerson> byKey = namedByKey(named);
    for (const statute::HanafiPlace& place : hanafi.family.places) {
        if (!rows.contains(place.key) && !placeShare(place, hanafi.division).share.isZero()) {
            add(hanafiOnlyRow(comparison, place.key, byKey));
        }
    }
    return persons;
}

} // namespace

std::vector<ComparedPerson> comparedAfterLaterDeaths(const FamilyComparison& comparison,
                                                     const statute::Transmission& transmission,
                                                     const HanafiSuccession& succession,
                                                     const std::vector<NamedPerson>& named) {
    const TransmissionBasis basis(comparison, transmission);
    const ByKey<NamedPerson> byKey = namedByKey(named);
    RowIndex rows;
    if (!succession.result) {
        // No later death entered the Hanafi table: the first division stands.
        std::vector<ComparedPerson> persons = comparedPersons(comparison, named, rows);
        for (ComparedPerson& person : persons) {
            person.statutoryBasis = basis.of(person.key);
        }
        passApart(persons, rows, comparison, succession, byKey);
        return persons;
    }
    const SuccessionResult& table = *succession.result;
    const HanafiSide& hanafi = comparison.hanafi;
    const auto tableKey = [&](int p) -> const std::string& {
        return keyOf(succession.problems, table.persons[static_cast<std::size_t>(p)]);
    };
    // Each heir of the table by his key: his places among successiveHeirs.
    std::unordered_map<std::string_view, std::vector<std::size_t>> tableHeirs;
    for (std::size_t heir = 0; heir < hanafi.successiveHeirs.size(); ++heir) {
        tableHeirs[tableKey(hanafi.successiveHeirs[heir])].push_back(heir);
    }
    std::vector<ComparedPerson> persons;
    // A person related by two ties in one problem is two persons of the
    // table: his part is theirs together.
    const auto add = [&](ComparedPerson person) {
        const std::vector<int>& heirs = hanafi.successiveHeirs;
        if (hanafi.successiveAmounts) {
            person.hanafiAmount = 0;
        }
        if (const auto found = tableHeirs.find(person.key); found != tableHeirs.end()) {
            for (const std::size_t heir : found->second) {
                person.hanafi += Fraction(table.reducedAmount(heirs[heir]), table.reducedBase());
                addSentence(person.hanafiReason, successionReason(succession, heirs[heir]));
                if (hanafi.successiveAmounts) {
                    *person.hanafiAmount += hanafi.successiveAmounts->lines[heir].perPerson;
                }
            }
        }
        rows.try_emplace(person.key, persons.size());
        persons.push_back(std::move(person));
    };
    for (std::size_t i = 0; i < comparison.statutory.heirs.size(); ++i) {
        ComparedPerson person = statutoryRow(comparison, i);
        person.statutoryBasis = basis.of(person.key);
        add(std::move(person));
    }
    for (const int p : hanafi.successiveHeirs) {
        if (!rows.contains(tableKey(p))) {
            add(hanafiOnlyRow(comparison, tableKey(p), byKey));
        }
    }
    passApart(persons, rows, comparison, succession, byKey);
    return persons;
}

} // namespace harzel::family
