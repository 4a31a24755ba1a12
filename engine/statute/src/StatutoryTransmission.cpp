// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/StatutoryTransmission.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace harzel::statute {
namespace {

// Carries a finished division through the deaths of heirs who died before the estate was shared
// out. Each dead heir's share is taken from the running result, his own family is divided by
// divideByStatute, and the share is spread over his heirs in proportion. The deaths are handled in
// the order laterDeathsOf gives, because a later one may pass on what an earlier one brought. The
// first fault ends the work with a refusal.
std::string labelOf(const StatutoryHeir& heir) {
    return personLabel(heir.name, heir.paths.empty() ? heir.key : heir.paths.front());
}

// Keeps the order of first appearance, so an heir reached through several estates lists each path
// and role once.
template <typename T> void addOnce(std::vector<T>& to, const std::vector<T>& from) {
    for (const T& item : from) {
        if (std::find(to.begin(), to.end(), item) == to.end()) {
            to.push_back(item);
        }
    }
}

std::string passedNote(const LaterDeath& death, Fraction passed) {
    return personLabel(death.name, death.path) +
           " mirasbırakandan sonra, paylaşmadan önce öldüğünden terekedeki payı (" + passed.text() +
           ") kendi mirasçılarına kendi aile ağacına göre geçer (TMK 580/2).";
}

std::string leftOutNote(const LaterDeath& death) {
    return personLabel(death.name, death.path) +
           " Medeni Kanun'a göre terekeden pay almadığından ölümü bu paylaşımı değiştirmez.";
}

bool fits(const StatutoryDivision& division) {
    return division.state.fits() &&
           std::all_of(division.heirs.begin(), division.heirs.end(),
                       [](const StatutoryHeir& h) { return h.share.fits() && h.reserved.fits(); });
}

} // namespace

Refusable<Transmission> transmitLaterDeaths(const FamilyTree& tree, StatutoryDivision first,
                                            NoShare noShare) {
    Refusable<std::vector<LaterDeath>> deaths = laterDeathsOf(tree);
    if (!deaths) {
        return deaths.refusal();
    }
    Transmission transmission;
    StatutoryDivision& result = transmission.result;
    result = std::move(first);
    std::unordered_set<std::string> dead;
    // The heirs by key, an index into result.heirs, made again whenever an
    // heir leaves it: a later death with many heirs is passed in one pass.
    std::unordered_map<std::string, std::size_t> index;
    const auto reindex = [&] {
        index.clear();
        for (std::size_t i = 0; i < result.heirs.size(); ++i) {
            index.emplace(result.heirs[i].key, i);
        }
    };
    reindex();
    const auto heirNamed = [&](const std::string& key) {
        const auto found = index.find(key);
        return found == index.end()
                   ? result.heirs.end()
                   : result.heirs.begin() + static_cast<std::ptrdiff_t>(found->second);
    };
    for (LaterDeath& death : deaths.value()) {
        const auto holder = heirNamed(death.key);
        if (holder == result.heirs.end()) {
            if (noShare == NoShare::refuse) {
                return familyRefusal(FamilyFault::notHeir, personLabel(death.name, death.path));
            }
            result.notes.push_back(leftOutNote(death));
            transmission.leftOut.push_back(std::move(death));
            continue;
        }
        Refusable<StatutoryDivision> own = divideByStatute(*death.family);
        if (!own) {
            return own.refusal();
        }
        const Fraction passed = holder->share;
        // His right to a reserve against the first deceased's dispositions
        // is part of his estate too and passes in the same proportion.
        const Fraction reserved = holder->reserved;
        result.heirs.erase(holder);
        reindex();
        dead.insert(death.key);
        result.state += passed * own->state;
        result.notes.push_back(passedNote(death, passed));
        const std::size_t estate = transmission.estates.size();
        for (const StatutoryHeir& heir : own->heirs) {
            if (dead.contains(heir.key)) {
                return familyRefusal(FamilyFault::badInput,
                                     labelOf(heir) + " daha önce öldü; sonraki ölümde mirasçı "
                                                     "olamaz");
            }
            auto to = heirNamed(heir.key);
            if (to == result.heirs.end()) {
                StatutoryHeir added;
                added.key = heir.key;
                added.name = heir.name;
                index.emplace(added.key, result.heirs.size());
                result.heirs.push_back(std::move(added));
                to = result.heirs.end() - 1;
            }
            to->share += passed * heir.share;
            to->reserved += reserved * heir.share;
            addOnce(to->paths, heir.paths);
            addOnce(to->roles, heir.roles);
            transmission.parts.push_back({heir.key, estate, passed * heir.share, heir.roles});
        }
        transmission.estates.push_back({std::move(death), passed, std::move(own.value())});
        if (!fits(result)) {
            return familyRefusal(FamilyFault::tooLarge);
        }
    }
    return transmission;
}

} // namespace harzel::statute
