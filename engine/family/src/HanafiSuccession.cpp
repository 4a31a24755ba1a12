// SPDX-License-Identifier: GPL-3.0-or-later
#include "HanafiSuccession.h"

#include "ComparisonRefusals.h"
#include "PlaceShare.h"
#include "harzel/SuccessionRefusal.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace harzel::family {
namespace {

// The composition refuses a deceased who holds nothing of the first estate
// at the problem that names him.
bool leftOut(const SuccessionRefusal& refusal, std::size_t problems) {
    return refusal.code == SuccessionCode::notHeir && refusal.problem == static_cast<int>(problems);
}

// The composition finds no sharer and no residuary in the problem that names
// him: a spouse alone, the distant kindred, or nobody.
bool noLine(const SuccessionRefusal& refusal, std::size_t problems) {
    return refusal.code == SuccessionCode::noHeirs && refusal.problem == static_cast<int>(problems);
}

constexpr std::string_view apartNote =
    " sonradan öldü; ondan yalnız eşi veya zevi'l-erhâm mirasçı olduğundan, münâsaha tablosunun "
    "satırlarında yer almadıkları için ölümü tabloya girmedi: tek ölüm gibi taksim edildi ve "
    "tablodaki payı bu taksime göre geçti:";
constexpr std::string_view aliveAfterDeath = " sonradan ölmüşken ondan sonra ölen ";
constexpr std::string_view heirOfApart =
    " mirasından pay aldığından sonradan ölümü Hanefî münâsaha tablosunda gösterilemez; bu "
    "meseleyi elle hesaplayın";

// "Ayşe (spouse) 1/4, children[0] 3/4".
std::string apartShares(const DividedApart& death) {
    std::string text;
    for (const statute::HanafiPlace& place : death.family.places) {
        const Fraction share = placeShare(place, death.calculation.division).share;
        if (!share.isZero()) {
            text += text.empty() ? " " : ", ";
            text += place.key + " " + share.text();
        }
    }
    return text + ".";
}

// The earlier death divided apart of which the key holds a part, if any.
const DividedApart* apartHeirOf(const std::vector<DividedApart>& apart, const std::string& key) {
    for (const DividedApart& death : apart) {
        for (const statute::HanafiPlace& place : death.family.places) {
            if (place.key == key && !placeShare(place, death.calculation.division).share.isZero()) {
                return &death;
            }
        }
    }
    return nullptr;
}

// A person related to the first deceased by two ties is two persons of the
// table; a death can name only one of them.
constexpr std::string_view twoTiesDeath =
    " iki yakınlıkla vâris olduğundan Hanefî münâsaha tablosunda iki kişi olarak durur; sonradan "
    "ölümü tabloda tek kişi olarak gösterilemez, bu meseleyi elle hesaplayın";

bool holdsAnotherTie(std::span<const TreeProblem> problems, const SuccessionResult& table,
                     const std::string& key) {
    for (std::size_t p = 0; p < table.persons.size(); ++p) {
        if (table.persons[p].diedIn == 0 && table.amount(static_cast<int>(p)) > 0 &&
            keyOf(problems, table.persons[p]) == key) {
            return true;
        }
    }
    return false;
}

} // namespace

Refusable<HanafiSuccession> composeLaterDeaths(TreeProblem first, HanafiCalculation firstDivision,
                                               const std::vector<statute::LaterDeath>& deaths) {
    HanafiSuccession succession;
    succession.problems.push_back(std::move(first));
    succession.calculations.push_back(std::move(firstDivision));
    succession.deceasedLabels.emplace_back();
    for (const statute::LaterDeath& death : deaths) {
        const std::string label = statute::personLabel(death.name, death.path);
        if (const DividedApart* earlier = apartHeirOf(succession.apart, death.key)) {
            return hanafiRefusal(label + ", " + earlier->label + std::string(heirOfApart));
        }
        statute::Refusable<statute::HanafiFamily> family = statute::familyToHanafi(*death.family);
        if (!family) {
            return treeRefusal(family.refusal());
        }
        std::vector<std::string> familyNotes = family->notes;
        succession.problems.push_back(treeProblem(std::move(family.value()), death.key));
        for (const DividedApart& earlier : succession.apart) {
            for (const std::vector<std::string>& keys : succession.problems.back().keys) {
                if (std::find(keys.begin(), keys.end(), earlier.key) != keys.end()) {
                    return hanafiRefusal(earlier.label + std::string(aliveAfterDeath) + label +
                                         " mirasçıları arasında sağ girilmiş");
                }
            }
        }
        std::optional<SuccessionInput> input = successionInputOf(succession.problems);
        std::optional<SuccessionOutcome> outcome;
        if (input) {
            outcome.emplace(composeSuccession(*input));
        }
        if (!input || (!outcome->ok() && leftOut(outcome->refusal(), succession.problems.size()))) {
            succession.problems.pop_back();
            succession.notes.push_back(fillText(successionText::notHeir, label) + ".");
            succession.leftOut.push_back(death.key);
            continue;
        }
        if (!outcome->ok() && noLine(outcome->refusal(), succession.problems.size())) {
            HanafiCalculationResult alone = calculateHanafi(succession.problems.back().family);
            if (!alone.calculation) {
                return hanafiRefusal(std::move(alone.refusal));
            }
            if (alone.calculation->division.toTreasury()) {
                return successionRefusal(outcome->refusal()); // nobody at all
            }
            DividedApart apart{death.key, label, std::move(succession.problems.back().family),
                               std::move(*alone.calculation)};
            succession.problems.pop_back();
            succession.notes.push_back(label + std::string(apartNote) + apartShares(apart));
            succession.notes.insert(succession.notes.end(), familyNotes.begin(), familyNotes.end());
            succession.apart.push_back(std::move(apart));
            continue;
        }
        if (!outcome->ok()) {
            return successionRefusal(outcome->refusal());
        }
        if (holdsAnotherTie(succession.problems, outcome->result(), death.key)) {
            return hanafiRefusal(label + std::string(twoTiesDeath));
        }
        HanafiCalculationResult calculated = calculateHanafi(succession.problems.back().family);
        if (!calculated.calculation) {
            return hanafiRefusal(std::move(calculated.refusal));
        }
        succession.calculations.push_back(std::move(*calculated.calculation));
        succession.deceasedLabels.push_back(label);
        succession.input = std::move(*input);
        succession.result = outcome->result();
        succession.notes.insert(succession.notes.end(), familyNotes.begin(), familyNotes.end());
    }
    return succession;
}

} // namespace harzel::family
