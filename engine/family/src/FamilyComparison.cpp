// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyComparison.h"

#include "ComparedPersons.h"
#include "ComparisonRefusals.h"
#include "HanafiCalculation.h"
#include "HanafiSuccession.h"
#include "HeldMarks.h"
#include "NothingTaken.h"
#include "PeriodSide.h"
#include "PersonRows.h"
#include "TreePersons.h"
#include "harzel/CheckedArithmetic.h"
#include "harzel/StatutoryTransmission.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace harzel::family {
namespace {

// The Civil Code's refusal of what Hanafi law still divides: a man's wives.
bool dividedByHanafiAlone(const statute::FamilyRefusal& refusal) {
    return refusal.fault == statute::FamilyFault::twoSpouses;
}

// Before 1926 the feraiz of the time was the Hanafi school's.
constexpr std::string_view mulkOfTheTime =
    "Ölüm 4.10.1926'dan önce: özel mülk (emlâk) o zamanın hukukuyla Hanefî feraizine göre geçer "
    "(Arazi Kanunnamesi m. 2); Medeni Kanun sütunu o bölümdür, mezhep sütunu ailenin "
    "mezhebine göredir.";

std::string schoolNote(SchoolChoice school) {
    std::string note =
        "Aile " + std::string(schoolCaption(school.school)) + " mezhebine göre bölündü";
    if (treasuryView(school)) {
        note += " (klasik görüş: artan pay ve zevi'l-erhâmın payı Hazineye)";
    }
    return note + ".";
}

// Divides one tree by both laws and gathers the results in a single FamilyComparison, stopping at
// the first refusal. compareFamily makes the Civil Code's division, the counting into classes and
// the Hanafi calculation, then builds the rows itself or hands over to passLaterDeaths when
// someone carries a later death. passLaterDeaths works from the stored first divisions and
// replaces statutory, while first keeps the state before transmission. In both paths the rows come
// after the divisions and amounts they read.
void addNotes(std::vector<std::string>& to, const std::vector<std::string>& notes) {
    to.insert(to.end(), notes.begin(), notes.end());
}

// The table's living heirs, in its order, and with an estate their amounts.
void settleTable(HanafiSide& hanafi, const std::optional<EstateFigures>& figures) {
    const SuccessionResult& table = *hanafi.successive;
    std::vector<LineShare> shares;
    for (int p = 0; p < static_cast<int>(table.persons.size()); ++p) {
        // A person whose amount in the final table is zero is left out, which is why the rows can
        // treat absence from successiveHeirs as a zero part.
        if (table.amount(p) > 0) {
            hanafi.successiveHeirs.push_back(p);
            // Both lists grow together, so line i of the settled amounts belongs to
            // successiveHeirs[i]. A line stands for one person, hence the count of 1. The shares
            // are reduced amounts and must be settled over the reduced base below: 3 and 5 over 8,
            // not over a larger unreduced base.
            shares.push_back({1, table.reducedAmount(p)});
        }
    }
    if (figures) {
        hanafi.successiveAmounts = settleEstate(*figures, shares, table.reducedBase());
    }
}

// With a later deceased divided apart, the persons' amounts are settled
// from their final shares over one denominator; false when it does not fit.
bool settleFinalShares(std::vector<ComparedPerson>& persons, const EstateFigures& figures) {
    std::int64_t denominator = 1;
    for (const ComparedPerson& person : persons) {
        if (!person.hanafi.fits()) {
            return false;
        }
        const std::int64_t d = person.hanafi.denominator();
        const std::optional<std::int64_t> common =
            numbers::product(denominator, d / std::gcd(denominator, d));
        if (!common) {
            return false;
        }
        denominator = *common;
    }
    std::vector<LineShare> shares;
    for (const ComparedPerson& person : persons) {
        const std::optional<std::int64_t> share =
            numbers::product(person.hanafi.numerator(), denominator / person.hanafi.denominator());
        if (!share) {
            return false;
        }
        shares.push_back({1, *share});
    }
    const EstateSettlement settled = settleEstate(figures, shares, denominator);
    for (std::size_t i = 0; i < persons.size(); ++i) {
        persons[i].hanafiAmount = settled.lines[i].perPerson;
    }
    return true;
}

// With an estate, what each estate's parts come to in money by each law.
void settleRows(FamilyComparison& comparison, const statute::FamilyTree& tree,
                const std::vector<statute::LaterDeath>& deaths,
                const std::optional<EstateFigures>& figures) {
    if (!figures) {
        return;
    }
    const HanafiSide& hanafi = comparison.hanafi;
    std::optional<Kurus> hanafiDivided;
    if (hanafi.successiveAmounts) {
        hanafiDivided = hanafi.successiveAmounts->divided;
    } else if (hanafi.amounts) {
        hanafiDivided = hanafi.amounts->divided;
    }
    std::optional<Kurus> statutoryDivided;
    if (comparison.statutoryAmounts) {
        statutoryDivided = comparison.statutoryAmounts->divided;
    }
    comparison.estateAmounts =
        settleEstateParts(comparison.rows, tree, deaths, hanafiDivided, statutoryDivided);
}

// The first later death entered in the tree that neither law lets pass
// anything on: he takes nothing of the estate under either. One the dates
// of a family of persons imply is no claim of the user's: both laws have
// left him out with their notes, as if he had died after the division.
std::optional<statute::LaterDeath> noHeirUnderEither(const std::vector<statute::LaterDeath>& deaths,
                                                     const statute::Transmission& transmission,
                                                     const HanafiSuccession& succession) {
    for (const statute::LaterDeath& death : deaths) {
        if (death.family->derived) {
            continue;
        }
        const auto statuteLeft =
            std::find_if(transmission.leftOut.begin(), transmission.leftOut.end(),
                         [&](const statute::LaterDeath& left) { return left.key == death.key; });
        if (statuteLeft != transmission.leftOut.end() &&
            std::find(succession.leftOut.begin(), succession.leftOut.end(), death.key) !=
                succession.leftOut.end()) {
            return death;
        }
    }
    return std::nullopt;
}

// The later deaths passed on by both laws onto the first divisions. One who
// takes nothing under one law stays out of that law's passing with a note;
// one entered who takes nothing under either is refused (NOT_HEIR).
Refusable<FamilyComparison> passLaterDeaths(const statute::FamilyTree& tree,
                                            FamilyComparison comparison,
                                            const std::optional<EstateFigures>& figures) {
    const statute::Refusable<std::vector<statute::LaterDeath>> deaths =
        statute::laterDeathsOf(tree);
    if (!deaths) {
        return treeRefusal(deaths.refusal());
    }
    std::optional<statute::Transmission> transmission;
    if (!comparison.statutoryRefusal) {
        statute::Refusable<statute::Transmission> transmitted = statute::transmitLaterDeaths(
            tree, comparison.first, statute::NoShare::leaveOut, mulkDivisionOf);
        if (transmitted) {
            transmission = std::move(transmitted.value());
        } else if (dividedByHanafiAlone(transmitted.refusal())) {
            // A later deceased's wives: the Code divides none of it.
            comparison.statutoryRefusal = transmitted.refusal();
            comparison.statutory = {};
            comparison.first = {};
            comparison.statutoryAmounts.reset();
            comparison.disposable = Fraction();
        } else {
            return treeRefusal(transmitted.refusal());
        }
    }
    HanafiSide& hanafi = comparison.hanafi;
    Refusable<HanafiSuccession> succession =
        composeLaterDeaths(treeProblem(hanafi.family, {}),
                           {hanafi.division, hanafi.explanation, std::nullopt}, *deaths);
    if (!succession) {
        return succession.refusal();
    }
    if (transmission) {
        if (const std::optional<statute::LaterDeath> nobody =
                noHeirUnderEither(*deaths, *transmission, *succession)) {
            return treeRefusal(statute::familyRefusal(
                statute::FamilyFault::notHeir, statute::personLabel(nobody->name, nobody->path)));
        }
        comparison.statutory = transmission->result;
        comparison.statutoryAmounts = statutoryAmountsOf(comparison.statutory, figures);
        for (const statute::PassedEstate& estate : transmission->estates) {
            comparison.laterDeaths.push_back({estate.death.key, estate.death.name,
                                              estate.death.path, *estate.death.family->deathDate,
                                              estate.passed, estate.own});
        }
    } else {
        // Hanafi law alone: one who takes nothing by it stays out of its
        // table with a note, and nothing passes by the Code.
        transmission.emplace();
    }
    hanafi.successiveNotes = succession->notes;
    if (succession->result) {
        hanafi.successiveInput = succession->input;
        hanafi.successive = succession->result;
        settleTable(hanafi, figures);
    }
    const std::vector<NamedPerson> named = namedPersons(tree, *deaths);
    if (hanafi.successive) {
        std::unordered_map<std::string_view, std::string_view> names;
        for (const NamedPerson& person : named) {
            names.try_emplace(person.key, person.name);
        }
        for (const SuccessionPerson& person : hanafi.successive->persons) {
            const std::string& key = keyOf(succession->problems, person);
            const auto found = names.find(key);
            hanafi.successiveLabels.push_back(statute::personLabel(
                found == names.end() ? std::string() : std::string(found->second), key));
        }
    }
    comparison.persons = comparedAfterLaterDeaths(comparison, *transmission, *succession, named);
    if (!succession->apart.empty()) {
        const bool fits = std::all_of(comparison.persons.begin(), comparison.persons.end(),
                                      [](const ComparedPerson& p) { return p.hanafi.fits(); });
        if (!fits || (figures && !settleFinalShares(comparison.persons, *figures))) {
            return treeRefusal(statute::familyRefusal(statute::FamilyFault::tooLarge));
        }
    }
    comparison.rows =
        personRows(comparison, tree, named, *deaths, &transmission.value(), &succession.value());
    settleRows(comparison, tree, *deaths, figures);
    completeRows(comparison, named);
    comparison.notes = comparison.statutory.notes;
    addNotes(comparison.notes, hanafi.family.notes);
    addNotes(comparison.notes, succession->notes);
    return comparison;
}

} // namespace

std::optional<statute::StatutoryAmounts>
statutoryAmountsOf(const statute::StatutoryDivision& division,
                   const std::optional<EstateFigures>& figures) {
    // No figures gives no amounts at all, which the rows keep apart from an amount of zero.
    if (!figures) {
        return std::nullopt;
    }
    return statute::statutoryAmounts(division, {figures->gross, figures->funeral, figures->debts,
                                                figures->bequest, figures->heirsConsent});
}

bool hasLaterDeaths(const statute::FamilyTree& tree) {
    // Looked for without a copy of anyone: a family of many persons is
    // walked once.
    struct Walk {
        bool list(const std::vector<statute::Person>& persons) const {
            return std::any_of(persons.begin(), persons.end(),
                               [&](const statute::Person& p) { return one(p); });
        }
        bool one(const statute::Person& p) const {
            return !p.laterDeath.empty() || list(p.children);
        }
        bool optional(const std::optional<statute::Person>& p) const { return p && one(*p); }
    } walk;
    const statute::Grandparents& g = tree.grandparents;
    return std::any_of(tree.spouses.begin(), tree.spouses.end(),
                       [](const statute::Spouse& s) { return !s.laterDeath.empty(); }) ||
           walk.list(tree.children) || walk.optional(tree.father) || walk.optional(tree.mother) ||
           walk.list(tree.siblings) || walk.optional(g.paternalGrandfather) ||
           walk.optional(g.paternalGrandmother) || walk.list(g.paternalChildren) ||
           walk.optional(g.maternalGrandfather) || walk.optional(g.maternalGrandmother) ||
           walk.list(g.maternalChildren);
}

SchoolChoice schoolOf(const statute::DocumentSchool& school) {
    return {schoolOfCode(school.code).value_or(School::hanafi), school.classical};
}

Refusable<FamilyComparison> compareFamily(const statute::FamilyTree& tree,
                                          const std::optional<EstateFigures>& figures,
                                          SchoolChoice school) {
    Refusable<FamilyComparison> both = divideByBothLaws(tree, figures, school);
    if (both && both->statutoryRefusal) {
        return treeRefusal(*both->statutoryRefusal);
    }
    return both;
}

Refusable<FamilyComparison> divideByBothLaws(const statute::FamilyTree& tree,
                                             const std::optional<EstateFigures>& figures,
                                             SchoolChoice school) {
    if (std::optional<ComparisonRefusal> held = heldNotCompared(tree)) {
        return std::move(*held);
    }
    const bool otherSchool = school.school != School::hanafi;
    if (otherSchool && hasLaterDeaths(tree)) {
        return hanafiRefusal(std::string(laterDeathsHanafiOnly));
    }
    statute::Refusable<PeriodSide> statutory = periodSide(tree);
    if (!statutory && !dividedByHanafiAlone(statutory.refusal())) {
        return treeRefusal(statutory.refusal());
    }
    statute::Refusable<statute::HanafiFamily> family = statute::familyToHanafi(tree);
    if (!family) {
        return treeRefusal(family.refusal());
    }
    HanafiCalculationResult calculated = calculateHanafi(*family, school);
    if (!calculated.calculation) {
        return hanafiRefusal(std::move(calculated.refusal));
    }
    FamilyComparison comparison;
    HanafiSide& hanafi = comparison.hanafi;
    hanafi.school = school;
    hanafi.family = std::move(family.value());
    hanafi.division = std::move(calculated.calculation->division);
    hanafi.explanation = calculated.calculation->explanation;
    hanafi.bySchool = std::move(calculated.calculation->bySchool);
    if (!statutory) {
        // The wives Hanafi law divides: the Code's reason stands in its place.
        comparison.statutoryRefusal = statutory.refusal();
    } else {
        if (otherSchool) {
            if (!statutory->hanafiNotes.empty()) {
                hanafi.family.notes.insert(hanafi.family.notes.begin(), std::string(mulkOfTheTime));
            }
        } else {
            hanafi.family.notes.insert(hanafi.family.notes.begin(), statutory->hanafiNotes.begin(),
                                       statutory->hanafiNotes.end());
        }
        if (statutory->statutory) {
            comparison.statutory = std::move(*statutory.value().statutory);
        } else if (otherSchool) {
            // Mülk before 1926 passed by the feraiz of its time, the Hanafi
            // school's, whatever school the family follows.
            HanafiSide ofTheTime;
            ofTheTime.family = hanafi.family;
            HanafiCalculationResult feraiz = calculateHanafi(ofTheTime.family);
            if (!feraiz.calculation) {
                return hanafiRefusal(std::move(feraiz.refusal));
            }
            ofTheTime.division = std::move(feraiz.calculation->division);
            comparison.statutory = mulkDivision(ofTheTime, treePersons(tree));
            comparison.statutory.court = statute::courtNote(tree);
        } else {
            comparison.statutory = mulkDivision(hanafi, treePersons(tree));
            comparison.statutory.court = statute::courtNote(tree);
        }
        comparison.statutory.notes.insert(comparison.statutory.notes.begin(),
                                          statutory->notes.begin(), statutory->notes.end());
        comparison.first = comparison.statutory;
        comparison.statutoryAmounts = statutoryAmountsOf(comparison.statutory, figures);
        comparison.disposable = comparison.statutory.disposable;
    }
    if (otherSchool) {
        hanafi.family.notes.insert(hanafi.family.notes.begin(), schoolNote(school));
    }
    if (figures) {
        hanafi.amounts = settleDivision(*figures, hanafi.division);
        hanafi.deductionsGiven = figures->funeral > 0 || figures->debts > 0 || figures->bequest > 0;
    }
    if (hasLaterDeaths(tree)) {
        return passLaterDeaths(tree, std::move(comparison), figures);
    }
    const std::vector<NamedPerson> named = treePersons(tree);
    comparison.persons = comparedPersons(comparison, named);
    comparison.rows = personRows(comparison, tree, named, {}, nullptr, nullptr);
    settleRows(comparison, tree, {}, figures);
    completeRows(comparison, named);
    comparison.notes = comparison.statutory.notes;
    addNotes(comparison.notes, hanafi.family.notes);
    return comparison;
}

} // namespace harzel::family
