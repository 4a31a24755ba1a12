// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/LaterDeaths.h"

#include <algorithm>
#include <optional>

namespace harzel::statute {
namespace {

class Collector {
public:
    std::vector<LaterDeath> deaths;
    std::optional<FamilyRefusal> fault;

    void tree(const FamilyTree& family) {
        for (const Spouse& spouse : family.spouses) {
            add(spouse.key(), spouse.name, spouse.path, spouse.laterDeath);
        }
        list(family.children);
        optional(family.father);
        optional(family.mother);
        list(family.siblings);
        const Grandparents& g = family.grandparents;
        optional(g.paternalGrandfather);
        optional(g.paternalGrandmother);
        list(g.paternalChildren);
        optional(g.maternalGrandfather);
        optional(g.maternalGrandmother);
        list(g.maternalChildren);
    }

private:
    void add(const std::string& key, const std::string& name, const std::string& path,
             const std::vector<FamilyTree>& laterDeath) {
        if (laterDeath.empty() || fault) {
            return;
        }
        if (std::any_of(deaths.begin(), deaths.end(),
                        [&](const LaterDeath& d) { return d.key == key; })) {
            fault = familyRefusal(FamilyFault::badInput,
                                  personLabel(name, path) + " için sonradan ölüm iki kez girilmiş");
            return;
        }
        if (!laterDeath.front().deathDate) {
            fault = familyRefusal(FamilyFault::badInput, path + ".laterDeath.deathDate " +
                                                             std::string(laterDeathDateMissing));
            return;
        }
        deaths.push_back({key, name, path, &laterDeath.front()});
        tree(laterDeath.front());
    }
    void person(const Person& p) {
        list(p.children);
        add(p.key(), p.name, p.path, p.laterDeath);
    }
    void list(const std::vector<Person>& persons) {
        for (const Person& p : persons) {
            person(p);
        }
    }
    void optional(const std::optional<Person>& p) {
        if (p) {
            person(*p);
        }
    }
};

} // namespace

Refusable<std::vector<LaterDeath>> laterDeathsOf(const FamilyTree& tree) {
    Collector collector;
    collector.tree(tree);
    if (collector.fault) {
        return std::move(*collector.fault);
    }
    // Every later family has a date (the reading requires it).
    std::stable_sort(collector.deaths.begin(), collector.deaths.end(),
                     [](const LaterDeath& a, const LaterDeath& b) {
                         return *a.family->deathDate < *b.family->deathDate;
                     });
    return std::move(collector.deaths);
}

} // namespace harzel::statute
