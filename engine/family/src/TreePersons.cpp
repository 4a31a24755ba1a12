// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreePersons.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace harzel::family {
namespace {

using statute::Person;

class Collector {
public:
    std::vector<NamedPerson> persons;

    void add(const std::string& key, const std::string& name, const std::string& path,
             const std::vector<statute::FamilyTree>& laterDeath, statute::Sex sex, bool alive,
             bool adopted, statute::HeirStatus status) {
        // Found by key through an index: a family of many persons is
        // collected in one pass.
        const auto [at, added] = byKey_.try_emplace(key, persons.size());
        if (added) {
            persons.push_back({key, name, path, nullptr, sex, alive, adopted, status, {}});
        }
        if (!laterDeath.empty()) {
            persons[at->second].laterDeath = &laterDeath.front();
        }
    }
    void person(const Person& p) {
        add(p.key(), p.name, p.path, p.laterDeath, p.sex, p.alive, p.adopted, p.status);
        list(p.children);
    }
    void list(const std::vector<Person>& ps) {
        for (const Person& p : ps) {
            person(p);
        }
    }
    void optional(const std::optional<Person>& p) {
        if (p) {
            person(*p);
        }
    }

private:
    std::unordered_map<std::string, std::size_t> byKey_;
};

} // namespace

std::vector<NamedPerson> treePersons(const statute::FamilyTree& tree) {
    Collector c;
    // A spouse whose sex was not entered is of the other sex than the
    // deceased, as the heirs name him: her husband, his wife.
    const statute::Sex other = tree.sex == statute::Sex::male     ? statute::Sex::female
                               : tree.sex == statute::Sex::female ? statute::Sex::male
                                                                  : statute::Sex::unknown;
    for (const statute::Spouse& spouse : tree.spouses) {
        c.add(spouse.key(), spouse.name, spouse.path, spouse.laterDeath,
              spouse.sex == statute::Sex::unknown ? other : spouse.sex, spouse.alive, false,
              spouse.status);
    }
    c.list(tree.children);
    c.optional(tree.father);
    c.optional(tree.mother);
    c.list(tree.siblings);
    const statute::Grandparents& g = tree.grandparents;
    c.optional(g.paternalGrandfather);
    c.optional(g.paternalGrandmother);
    c.list(g.paternalChildren);
    c.optional(g.maternalGrandfather);
    c.optional(g.maternalGrandmother);
    c.list(g.maternalChildren);
    return std::move(c.persons);
}

const NamedPerson* namedPerson(const std::vector<NamedPerson>& persons, const std::string& key) {
    const auto found = std::find_if(persons.begin(), persons.end(),
                                    [&](const NamedPerson& p) { return p.key == key; });
    return found == persons.end() ? nullptr : &*found;
}

} // namespace harzel::family
