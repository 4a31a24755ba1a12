// SPDX-License-Identifier: GPL-3.0-or-later
#include "HanafiSuccession.h"

#include "ComparisonRefusals.h"
#include "PlaceShare.h"
#include "harzel/PlaceWords.h"
#include "harzel/SuccessionRefusal.h"

#include <algorithm>
#include <string_view>

namespace harzel::family {
namespace {

// The composition refuses a deceased who holds nothing of the first estate
// at the problem that names him.
bool leftOut(const SuccessionRefusal& refusal, std::size_t problems) {
    // Problems are counted from one here: with three in the list, only a refusal at problem 3, the
    // one just added, matches. A notHeir at an earlier problem is not taken as a reason to drop
    // the newest death.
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
constexpr std::string_view outsideNote =
    " sonradan öldü; terekeden payı zevi'l-erhâmdan veya tablo dışında taksim edilen bir ölüden "
    "geldiğinden, münâsaha tablosunda bulunmadığı için ölümü tabloya girmedi: tek ölüm gibi "
    "taksim edildi ve bütün payı bu taksime göre geçti:";
constexpr std::string_view twoTiesNote =
    " sonradan öldü; ilk terekeye iki yakınlıkla vâris olduğundan münâsaha tablosunda iki kişi "
    "olarak durur ve ölümü tabloya tek kişi olarak giremez: tek ölüm gibi taksim edildi ve iki "
    "payı birlikte bu taksime göre geçti:";
constexpr std::string_view nobodyApart =
    " sonradan öldüğünde ondan Hanefî hukukunda mirasçı kalmıyor; payı beytülmâle kalır, bu "
    "program bunu münâsahada hesaplamaz";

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

// Whether the key takes a part of the division by one of his places.
bool holdsIn(const statute::HanafiFamily& family, const Division& division,
             const std::string& key) {
    return std::any_of(family.places.begin(), family.places.end(),
                       [&](const statute::HanafiPlace& place) {
                           return place.key == key && !placeShare(place, division).share.isZero();
                       });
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

// Whether the key holds a part of the table as it stands before his death.
bool heldInTable(const HanafiSuccession& succession, const std::string& key) {
    if (!succession.result) {
        return holdsIn(succession.problems.front().family, succession.calculations.front().division,
                       key);
    }
    const SuccessionResult& table = *succession.result;
    for (std::size_t p = 0; p < table.persons.size(); ++p) {
        if (table.persons[p].diedIn == 0 && table.amount(static_cast<int>(p)) > 0 &&
            keyOf(succession.problems, table.persons[p]) == key) {
            return true;
        }
    }
    return false;
}

} // namespace

Refusable<HanafiSuccession> composeLaterDeaths(TreeProblem first, HanafiCalculation firstDivision,
                                               const std::vector<statute::LaterDeath>& deaths) {
    HanafiSuccession succession;
    // A first estate of the distant kindred is no problem the table can hold:
    // every later death in it is divided apart.
    const bool firstInTable = !firstDivision.division.kin;
    succession.problems.push_back(std::move(first));
    succession.calculations.push_back(std::move(firstDivision));
    succession.deceasedLabels.emplace_back();
    const auto divideApart = [&](const statute::LaterDeath& death, const std::string& label,
                                 statute::HanafiFamily family, std::string_view why,
                                 const std::vector<std::string>& familyNotes) {
        HanafiCalculationResult alone = calculateHanafi(family);
        if (alone.calculation && alone.calculation->division.toTreasury()) {
            return std::optional<std::string>(label + std::string(nobodyApart));
        }
        if (!alone.calculation) {
            return std::optional<std::string>(std::move(alone.refusal));
        }
        DividedApart apart{death.key, label, std::move(family), std::move(*alone.calculation)};
        succession.notes.push_back(label + std::string(why) + apartShares(apart));
        succession.notes.insert(succession.notes.end(), familyNotes.begin(), familyNotes.end());
        succession.apart.push_back(std::move(apart));
        return std::optional<std::string>();
    };
    for (const statute::LaterDeath& death : deaths) {
        const std::string label = statute::placedName(death.name, death.path, death.family->sex);
        statute::Refusable<statute::HanafiFamily> family = statute::familyToHanafi(*death.family);
        if (!family) {
            return treeRefusal(family.refusal());
        }
        std::vector<std::string> familyNotes = family->notes;
        TreeProblem problem = treeProblem(std::move(family.value()), death.key);
        for (const DividedApart& earlier : succession.apart) {
            for (const std::vector<std::string>& keys : problem.keys) {
                if (std::find(keys.begin(), keys.end(), earlier.key) != keys.end()) {
                    return hanafiRefusal(earlier.label + std::string(aliveAfterDeath) + label +
                                         " mirasçıları arasında sağ girilmiş");
                }
            }
        }
        // What he holds outside the table passes with all he holds by his
        // own division.
        const bool holdsOutside =
            (!firstInTable && holdsIn(succession.problems.front().family,
                                      succession.calculations.front().division, death.key)) ||
            apartHeirOf(succession.apart, death.key) != nullptr;
        // A person of two ties is two persons of the table, and a death names
        // one: his parts pass together, apart.
        const bool twoTies =
            firstInTable &&
            tablePersonsOf(succession.problems, succession.problems.size(), death.key) > 1 &&
            heldInTable(succession, death.key);
        if (holdsOutside || twoTies) {
            if (std::optional<std::string> refused =
                    divideApart(death, label, std::move(problem.family),
                                holdsOutside ? outsideNote : twoTiesNote, familyNotes)) {
                return hanafiRefusal(std::move(*refused));
            }
            continue;
        }
        // One whom only a spouse or the distant kindred inherit has no line
        // of the table for the kindred: he is divided as a single death.
        std::optional<HanafiCalculationResult> own;
        if (firstInTable && heldInTable(succession, death.key)) {
            own = calculateHanafi(problem.family);
            if (own->calculation && own->calculation->division.kin &&
                !own->calculation->division.toTreasury()) {
                if (std::optional<std::string> refused = divideApart(
                        death, label, std::move(problem.family), apartNote, familyNotes)) {
                    return hanafiRefusal(std::move(*refused));
                }
                continue;
            }
        }
        succession.problems.push_back(std::move(problem));
        std::optional<SuccessionInput> input;
        if (firstInTable) {
            input = successionInputOf(succession.problems);
        }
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
            statute::HanafiFamily own = std::move(succession.problems.back().family);
            succession.problems.pop_back();
            if (std::optional<std::string> refused =
                    divideApart(death, label, std::move(own), apartNote, familyNotes)) {
                // Nobody at all: the composition's own refusal.
                return refused->ends_with(nobodyApart) ? successionRefusal(outcome->refusal())
                                                       : hanafiRefusal(std::move(*refused));
            }
            continue;
        }
        if (!outcome->ok()) {
            return successionRefusal(outcome->refusal());
        }
        // His own division, made once: above when he holds a part of the table.
        HanafiCalculationResult calculated =
            own ? std::move(*own) : calculateHanafi(succession.problems.back().family);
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
