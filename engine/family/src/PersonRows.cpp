// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonRows.h"

#include "PlaceShare.h"
#include "harzel/CheckedArithmetic.h"
#include "harzel/EstateSettlement.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace harzel::family {
namespace {

constexpr std::size_t firstEstate = 0; // the first deceased's, in order of death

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
        return part(key, estateIndex_.at(from));
    }
    // The same by the estate's place in order of death: the first is 0.
    EstatePart& part(const std::string& key, std::size_t estate) {
        PersonRow& r = row(key);
        for (EstatePart& p : r.estates) {
            if (p.from == estates_[estate].first) {
                return p;
            }
        }
        r.estates.push_back({estates_[estate].first, estates_[estate].second, {}, {}, {}, {}});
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
                table.part(place.key, firstEstate).hanafi += share;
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

// One law's side of the parts: their fractions, their amounts, the
// estates' money.
struct LawParts {
    Fraction EstatePart::*share;
    std::optional<Kurus> EstatePart::*amount;
    std::optional<EstateMoney> EstateAmounts::*money;
};

// The least common multiple of the denominators, or none past 64 bits.
std::optional<std::int64_t> commonDenominator(const std::vector<Fraction>& fractions) {
    std::int64_t common = 1;
    for (const Fraction& f : fractions) {
        if (!f.fits()) {
            return std::nullopt;
        }
        const std::int64_t d = f.denominator();
        const std::optional<std::int64_t> next = numbers::product(common, d / std::gcd(common, d));
        if (!next) {
            return std::nullopt;
        }
        common = *next;
    }
    return common;
}

// `amount` cut among `parts` (fractions of the whole, adding up to at most
// one) and what they leave, by the estate's own settlement; none when the
// fractions do not fit one denominator.
std::optional<EstateSettlement> apportion(Kurus amount, std::vector<Fraction> parts) {
    Fraction rest = Fraction::whole(1);
    for (const Fraction& part : parts) {
        rest = rest - part;
    }
    if (!rest.fits() || rest < Fraction()) {
        return std::nullopt;
    }
    parts.push_back(rest);
    const std::optional<std::int64_t> denominator = commonDenominator(parts);
    if (!denominator) {
        return std::nullopt;
    }
    std::vector<LineShare> lines;
    lines.reserve(parts.size());
    for (const Fraction& part : parts) {
        const std::optional<std::int64_t> share =
            numbers::product(part.numerator(), *denominator / part.denominator());
        if (!share) {
            return std::nullopt;
        }
        lines.push_back({1, *share});
    }
    EstateFigures figures;
    figures.gross = amount;
    return settleEstate(figures, lines, *denominator);
}

// One law's estates in order of death: the first estate's amount among its
// parts, then each later deceased's parts of the estates before his own,
// added up, among his heirs' parts of his estate.
void settleLaw(std::vector<PersonRow>& rows, std::vector<EstateAmounts>& estates,
               const std::vector<std::vector<std::pair<std::size_t, std::size_t>>>& partsOf,
               const std::unordered_map<std::string_view, std::size_t>& estateOf,
               const std::unordered_map<std::string_view, std::size_t>& rowOf, Kurus first,
               const LawParts& law) {
    for (std::size_t k = 0; k < estates.size(); ++k) {
        Fraction whole = Fraction::whole(1);
        Kurus amount = first;
        if (k > 0) {
            const auto deceased = rowOf.find(estates[k].from);
            if (deceased == rowOf.end()) {
                continue;
            }
            whole = Fraction();
            amount = 0;
            bool settled = true;
            for (const EstatePart& part : rows[deceased->second].estates) {
                if (estateOf.at(part.from) >= k || (part.*law.share).isZero()) {
                    continue;
                }
                whole += part.*law.share;
                settled = settled && (part.*law.amount).has_value();
                amount += (part.*law.amount).value_or(0);
            }
            if (!settled || whole.isZero() || !whole.fits()) {
                continue;
            }
        }
        std::vector<Fraction> parts;
        parts.reserve(partsOf[k].size());
        for (const auto& [row, at] : partsOf[k]) {
            parts.push_back(rows[row].estates[at].*law.share / whole);
        }
        const std::optional<EstateSettlement> settled = apportion(amount, parts);
        if (!settled) {
            continue;
        }
        for (std::size_t i = 0; i < partsOf[k].size(); ++i) {
            const auto& [row, at] = partsOf[k][i];
            rows[row].estates[at].*law.amount = settled->lines[i].perPerson;
        }
        estates[k].*law.money =
            EstateMoney{settled->divided, settled->lines.back().perPerson, settled->remainder};
    }
}

} // namespace

std::vector<NamedPerson> namedPersons(const statute::FamilyTree& tree,
                                      const std::vector<statute::LaterDeath>& deaths) {
    return treePersons(tree, deaths);
}

std::vector<EstateAmounts> settleEstateParts(std::vector<PersonRow>& rows,
                                             const statute::FamilyTree& tree,
                                             const std::vector<statute::LaterDeath>& deaths,
                                             std::optional<Kurus> hanafiDivided,
                                             std::optional<Kurus> statutoryDivided) {
    std::vector<EstateAmounts> estates;
    estates.reserve(deaths.size() + 1);
    estates.push_back({tree.id, tree.name, {}, {}});
    for (const statute::LaterDeath& death : deaths) {
        estates.push_back({death.key, death.name, {}, {}});
    }
    std::unordered_map<std::string_view, std::size_t> estateOf;
    for (std::size_t k = 0; k < estates.size(); ++k) {
        estateOf.emplace(estates[k].from, k);
    }
    std::unordered_map<std::string_view, std::size_t> rowOf;
    rowOf.reserve(rows.size());
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> partsOf(estates.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rowOf.emplace(rows[r].key, r);
        for (std::size_t e = 0; e < rows[r].estates.size(); ++e) {
            partsOf[estateOf.at(rows[r].estates[e].from)].emplace_back(r, e);
        }
    }
    if (hanafiDivided) {
        settleLaw(rows, estates, partsOf, estateOf, rowOf, *hanafiDivided,
                  {&EstatePart::hanafi, &EstatePart::hanafiAmount, &EstateAmounts::hanafi});
    }
    if (statutoryDivided) {
        settleLaw(
            rows, estates, partsOf, estateOf, rowOf, *statutoryDivided,
            {&EstatePart::statutory, &EstatePart::statutoryAmount, &EstateAmounts::statutory});
    }
    return estates;
}

StatutoryRows statutoryRows(const statute::FamilyTree& tree,
                            const statute::StatutoryDivision& first,
                            const statute::StatutoryDivision& living,
                            const statute::Transmission* transmission,
                            const std::optional<statute::StatutoryAmounts>& amounts) {
    FamilyComparison comparison;
    comparison.first = first;
    comparison.statutoryAmounts = amounts;
    comparison.persons.reserve(living.heirs.size());
    for (std::size_t i = 0; i < living.heirs.size(); ++i) {
        const statute::StatutoryHeir& heir = living.heirs[i];
        ComparedPerson person;
        person.key = heir.key;
        person.name = heir.name;
        person.path = heir.paths.empty() ? std::string() : heir.paths.front();
        person.statutory = heir.share;
        if (amounts) {
            person.statutoryAmount = amounts->heirs[i];
        }
        comparison.persons.push_back(std::move(person));
    }
    std::vector<statute::LaterDeath> deaths;
    if (transmission != nullptr) {
        for (const statute::PassedEstate& estate : transmission->estates) {
            deaths.push_back(estate.death);
        }
    }
    const std::vector<NamedPerson> named = namedPersons(tree, deaths);
    StatutoryRows out;
    out.rows = personRows(comparison, tree, named, deaths, transmission, nullptr);
    for (PersonRow& row : out.rows) {
        row.hanafiAmount.reset();
    }
    if (amounts) {
        out.estateAmounts =
            settleEstateParts(out.rows, tree, deaths, std::nullopt, amounts->divided);
    }
    return out;
}

std::vector<PersonRow>
personRows(const FamilyComparison& comparison, const statute::FamilyTree& tree,
           const std::vector<NamedPerson>& named, const std::vector<statute::LaterDeath>& deaths,
           const statute::Transmission* transmission, const HanafiSuccession* succession) {
    RowTable table(tree, deaths, comparison.persons.size() + named.size());
    const bool amounts = comparison.statutoryAmounts.has_value();
    const bool hanafiAmounts =
        comparison.hanafi.amounts.has_value() || comparison.hanafi.successiveAmounts.has_value();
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
        if (hanafiAmounts) {
            row.hanafiAmount = 0;
        }
        if (amounts) {
            row.statutoryAmount = 0;
        }
    }
    for (const statute::LaterDeath& death : deaths) {
        table.row(death.key).diedBeforeDivision = true;
    }
    for (const statute::StatutoryHeir& heir : comparison.first.heirs) {
        table.part(heir.key, firstEstate).statutory += heir.share;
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
