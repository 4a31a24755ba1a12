// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonRows.h"

#include "PlaceShare.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace harzel::family {
namespace {

// The rows by key, each person's estates by their place in order of death.
// The keys are views of the comparison's own strings, which outlive it.
class RowTable {
public:
    RowTable(const statute::FamilyTree& tree, const std::vector<statute::LaterDeath>& deaths,
             std::size_t persons) {
        rows.reserve(persons);
        rowIndex_.reserve(persons);
        estates_.push_back({tree.id, tree.name});
        estateIndex_.emplace(tree.id, 0);
        for (const statute::LaterDeath& death : deaths) {
            estateIndex_.emplace(death.key, estates_.size());
            estates_.push_back({death.key, death.name});
        }
    }

    std::vector<PersonRow> rows;

    PersonRow& row(const std::string& key) {
        const auto [at, added] = rowIndex_.try_emplace(key, rows.size());
        if (added) {
            rows.emplace_back();
            rows.back().key = key;
        }
        return rows[at->second];
    }
    bool has(const std::string& key) const { return rowIndex_.contains(key); }

    // His part of the estate of the deceased keyed `from`.
    EstatePart& part(const std::string& key, const std::string& from) {
        PersonRow& r = row(key);
        const std::size_t estate = estateIndex_.at(from);
        for (EstatePart& p : r.estates) {
            if (p.from == estates_[estate].first) {
                return p;
            }
        }
        r.estates.push_back({estates_[estate].first, estates_[estate].second, {}, {}});
        return r.estates.back();
    }

    // Each row's estates in order of death.
    void order() {
        for (PersonRow& r : rows) {
            if (r.estates.size() < 2) {
                continue;
            }
            std::stable_sort(r.estates.begin(), r.estates.end(),
                             [&](const EstatePart& a, const EstatePart& b) {
                                 return estateIndex_.at(a.from) < estateIndex_.at(b.from);
                             });
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> estates_; // key and name of each deceased
    std::unordered_map<std::string_view, std::size_t> estateIndex_;
    std::unordered_map<std::string_view, std::size_t> rowIndex_;
};

void addTableParts(RowTable& table, const HanafiSuccession& succession, const std::string& first);

// The Hanafi parts of each estate: the first division's, or each problem of
// the composed table, whose sihām of a later death count in the table after
// it as sihām × his problem's multiplier over the table's base.
void addHanafiParts(RowTable& table, const FamilyComparison& comparison,
                    const HanafiSuccession* succession, const std::string& first) {
    const HanafiSide& hanafi = comparison.hanafi;
    if (succession == nullptr || !succession->result) {
        for (const statute::HanafiPlace& place : hanafi.family.places) {
            const Fraction share = placeShare(place, hanafi.division).share;
            if (!share.isZero()) {
                table.part(place.key, first).hanafi += share;
            }
        }
        return;
    }
    addTableParts(table, *succession, first);
}

// Each later deceased divided apart, in order of death: what he holds by
// then passes to his heirs by his own division.
void addApartParts(RowTable& table, const HanafiSuccession& succession) {
    for (const DividedApart& death : succession.apart) {
        Fraction held;
        for (const EstatePart& part : table.row(death.key).estates) {
            held += part.hanafi;
        }
        for (const statute::HanafiPlace& place : death.family.places) {
            const Fraction share = placeShare(place, death.calculation.division).share;
            if (!share.isZero()) {
                table.part(place.key, death.key).hanafi += held * share;
            }
        }
    }
}

void addTableParts(RowTable& table, const HanafiSuccession& succession, const std::string& first) {
    const SuccessionResult& result = *succession.result;
    for (std::size_t k = 0; k < result.problems.size(); ++k) {
        const SuccessionProblem& problem = result.problems[k];
        const std::int64_t multiplier = k == 0 ? 1 : result.steps[k - 1].multiplierOwn;
        const std::string& from = k == 0 ? first : succession.problems[k].deceasedKey;
        for (const ProblemEntry& entry : problem.entries) {
            if (entry.siham == 0) {
                continue;
            }
            const std::string& key =
                keyOf(succession.problems, result.persons[static_cast<std::size_t>(entry.person)]);
            table.part(key, from).hanafi +=
                Fraction::whole(entry.siham) * Fraction(multiplier, result.combinedBases[k]);
        }
    }
}

} // namespace

std::vector<PersonRow>
personRows(const FamilyComparison& comparison, const statute::FamilyTree& tree,
           const std::vector<NamedPerson>& named, const std::vector<statute::LaterDeath>& deaths,
           const statute::Transmission* transmission, const HanafiSuccession* succession) {
    RowTable table(tree, deaths, comparison.persons.size() + named.size());
    const bool amounts = comparison.statutoryAmounts.has_value();
    for (const ComparedPerson& person : comparison.persons) {
        PersonRow& row = table.row(person.key);
        row.name = person.name;
        row.path = person.path;
        row.hanafi = person.hanafi;
        row.statutory = person.statutory;
        row.hanafiAmount = person.hanafiAmount;
        row.statutoryAmount = person.statutoryAmount;
    }
    for (const NamedPerson& person : named) {
        if (person.key == tree.id || table.has(person.key)) {
            continue;
        }
        PersonRow& row = table.row(person.key);
        row.name = person.name;
        row.path = person.path;
        if (amounts) {
            row.hanafiAmount = 0;
            row.statutoryAmount = 0;
        }
    }
    for (const statute::LaterDeath& death : deaths) {
        table.row(death.key).diedBeforeDivision = true;
    }
    for (const statute::StatutoryHeir& heir : comparison.first.heirs) {
        table.part(heir.key, tree.id).statutory += heir.share;
    }
    if (transmission != nullptr) {
        for (const statute::PassedPart& part : transmission->parts) {
            table.part(part.heir, transmission->estates[part.estate].death.key).statutory +=
                part.share;
        }
    }
    addHanafiParts(table, comparison, succession, tree.id);
    if (succession != nullptr) {
        addApartParts(table, *succession);
    }
    table.order();
    return std::move(table.rows);
}

} // namespace harzel::family
