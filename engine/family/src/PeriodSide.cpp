// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodSide.h"

#include "HanafiCalculation.h"
#include "PlaceShare.h"

#include <algorithm>

namespace harzel::family {
namespace {

constexpr std::string_view hanafiOfTheTime =
    "Ölüm 4.10.1926'dan önce: özel mülk (emlâk) o zamanın hukukuyla, Hanafi feraizine göre "
    "geçer (Arazi Kanunnamesi m. 2); Hanafi bölümü o zamanın yürürlükteki hukukudur.";

} // namespace

statute::Refusable<PeriodSide> periodSide(const statute::FamilyTree& tree) {
    using statute::PropertyKind;
    PeriodSide side;
    const bool before1926 = tree.deathDate && *tree.deathDate < statute::civilCode1926InForce;
    if (!before1926) {
        statute::Refusable<statute::StatutoryDivision> divided = statute::divideByStatute(tree);
        if (!divided) {
            return divided.refusal();
        }
        side.statutory = std::move(divided.value());
        return side;
    }
    side.hanafiNotes.emplace_back(hanafiOfTheTime);
    if (tree.property == PropertyKind::mulk) {
        side.notes.emplace_back("Taşınmaz mülk olduğundan Medeni Kanun sütunu da Hanafi "
                                "bölümüdür.");
        return side;
    }
    const bool askBoth =
        tree.property == PropertyKind::unstated || tree.property == PropertyKind::unknown;
    const statute::Refusable<statute::Period> period =
        statute::periodOf(tree.deathDate, askBoth ? PropertyKind::unknown : tree.property);
    statute::Refusable<statute::StatutoryDivision> divided =
        period ? statute::divideByStatute(tree, *period)
               : statute::Refusable<statute::StatutoryDivision>(period.refusal());
    if (!divided) {
        // The Hanafi division stands for the mülk; the land law's reason beside it.
        side.notes.push_back(std::string(askBoth ? "Taşınmazın cinsi girilmediğinden mülk sayıldı; "
                                                 : "Medeni Kanun sütunu mülk içindir; ") +
                             "mîrî ise bölünemez: " + divided.refusal().message + ".");
        return side;
    }
    if (tree.property == PropertyKind::unstated) {
        side.notes.emplace_back("Taşınmazın cinsi bilinmediğinden iki bölüm yan yana: mülk ise "
                                "Hanafi bölümü, mîrî ise Medeni Kanun sütunundaki arazi intikali "
                                "bölümü geçerlidir.");
    }
    side.statutory = std::move(divided.value());
    return side;
}

statute::StatutoryDivision mulkDivision(const HanafiSide& hanafi,
                                        const std::vector<NamedPerson>& named) {
    statute::StatutoryDivision division;
    division.period = statute::Period::ottomanMulk;
    division.state = Fraction::whole(1);
    for (const statute::HanafiPlace& place : hanafi.family.places) {
        const Fraction share = placeShare(place, hanafi.division).share;
        if (share.isZero()) {
            continue;
        }
        division.state = division.state - share;
        // A person of two ties stands at two places and is one heir, his two
        // shares added, as the Hanafi comparison adds them.
        const auto same =
            std::find_if(division.heirs.begin(), division.heirs.end(),
                         [&](const statute::StatutoryHeir& heir) { return heir.key == place.key; });
        if (same != division.heirs.end()) {
            same->share += share;
            continue;
        }
        statute::StatutoryHeir heir;
        heir.key = place.key;
        if (const NamedPerson* person = namedPerson(named, place.key)) {
            heir.name = person->name;
            heir.paths.push_back(person->path);
        }
        heir.share = share;
        division.heirs.push_back(std::move(heir));
    }
    // Feraiz limits a bequest to a third and reserves no share.
    division.disposable = Fraction(1, 3);
    division.notes.emplace_back(statute::periodLaw(division.period));
    return division;
}

statute::Refusable<statute::StatutoryDivision> mulkDivisionOf(const statute::FamilyTree& tree) {
    statute::Refusable<statute::HanafiFamily> family = statute::familyToHanafi(tree);
    if (!family) {
        return family.refusal();
    }
    HanafiCalculationResult calculated = calculateHanafi(*family);
    if (!calculated.calculation) {
        return statute::familyRefusal(statute::FamilyFault::badInput, calculated.refusal);
    }
    HanafiSide side;
    side.family = std::move(family.value());
    side.division = std::move(calculated.calculation->division);
    statute::StatutoryDivision division = mulkDivision(side, treePersons(tree));
    division.court = statute::courtNote(tree);
    return division;
}

} // namespace harzel::family
