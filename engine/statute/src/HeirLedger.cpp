// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeirLedger.h"

#include <algorithm>

namespace harzel::statute {

Fraction HeirLedger::reserveOf(StatuteRole role) const {
    switch (role) {
    case StatuteRole::descendant:
        return reserves_.descendant;
    case StatuteRole::parent:
        return reserves_.parent;
    case StatuteRole::sibling:
        // TMK 506/3 until Law 5650 (10.5.2007); 743 art. 453 a quarter.
        return reserves_.sibling;
    case StatuteRole::spouse:
        return reserves_.spouse;
    default:
        return Fraction();
    }
}

HeirLedger::Entry& HeirLedger::entryOf(const std::string& key, const std::string& name, int order) {
    const auto [at, added] = byKey_.try_emplace(key, heirs_.size());
    if (added) {
        Entry& entry = heirs_.emplace_back();
        entry.heir.key = key;
        entry.order = order;
    }
    Entry& entry = heirs_[at->second];
    entry.order = std::min(entry.order, order);
    if (entry.heir.name.empty()) {
        entry.heir.name = name;
    }
    return entry;
}

void HeirLedger::add(Entry& entry, const std::string& path, StatuteRole role, Fraction part) {
    StatutoryHeir& heir = entry.heir;
    heir.share += part;
    // Reserved per part, since one person can take in several roles: 3/8 as a descendant reserves
    // 3/16.
    heir.reserved += part * reserveOf(role);
    if (std::find(heir.roles.begin(), heir.roles.end(), role) == heir.roles.end()) {
        heir.roles.push_back(role);
    }
    if (std::find(heir.paths.begin(), heir.paths.end(), path) == heir.paths.end()) {
        heir.paths.push_back(path);
    }
}

void HeirLedger::credit(const Person& person, StatuteRole role, Fraction part) {
    add(entryOf(person.key(), person.name, person.order), person.path, role, part);
}

void HeirLedger::creditSpouse(const Spouse& spouse, Fraction part) {
    add(entryOf(spouse.key(), spouse.name, spouse.order), spouse.path, StatuteRole::spouse, part);
}

std::vector<StatutoryHeir> HeirLedger::heirs() && {
    // Parts are mostly credited in tree order already.
    const auto before = [](const Entry& a, const Entry& b) { return a.order < b.order; };
    if (!std::is_sorted(heirs_.begin(), heirs_.end(), before)) {
        // Sorting breaks the indexes in byKey_, so nothing may be credited afterwards.
        std::stable_sort(heirs_.begin(), heirs_.end(), before);
    }
    std::vector<StatutoryHeir> heirs;
    heirs.reserve(heirs_.size());
    for (Entry& entry : heirs_) {
        heirs.push_back(std::move(entry.heir));
    }
    return heirs;
}

} // namespace harzel::statute
