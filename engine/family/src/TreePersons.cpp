// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreePersons.h"

#include "harzel/KeyIndex.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string_view>

namespace harzel::family {
namespace {

using statute::Person;

class Collector {
public:
    std::vector<NamedPerson> persons;

    // A later deceased's family, after the first tree: those of it met
    // before stay as they were, the new ones are first met in it.
    void laterFamily(const statute::LaterDeath& death) {
        familyStart_ = persons.size();
        laterName_ = death.name;
    }

    // `key` is the tree's own text (a person's id or path) or, for a
    // spouse, kept here: the index holds views of it.
    void add(std::string_view key, const std::string& name, const std::string& path,
             const std::vector<statute::FamilyTree>& laterDeath, statute::Sex sex, bool alive,
             bool adopted, statute::HeirStatus status) {
        // Found by key through an index: a family of many persons is
        // collected in one pass.
        const auto [at, added] = byKey_.tryEmplace(key, persons.size());
        const std::size_t found = at;
        if (added) {
            persons.push_back(
                {std::string(key), name, path, nullptr, sex, alive, adopted, status, laterName_});
        } else if (found < familyStart_) {
            return;
        }
        if (!laterDeath.empty()) {
            persons[found].laterDeath = &laterDeath.front();
        }
    }
    void spouse(const statute::Spouse& spouse, statute::Sex sex) {
        add(spouseKeys_.emplace_back(spouse.key()), spouse.name, spouse.path, spouse.laterDeath,
            sex, spouse.alive, false, spouse.status);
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
    KeyIndex<std::size_t> byKey_;
    std::deque<std::string> spouseKeys_; // a spouse's key is made, not kept in the tree
    std::size_t familyStart_ = 0;
    std::string laterName_;
};

void collect(Collector& c, const statute::FamilyTree& tree) {
    // A spouse whose sex was not entered is of the other sex than the
    // deceased, as the heirs name him: her husband, his wife.
    const statute::Sex other = tree.sex == statute::Sex::male     ? statute::Sex::female
                               : tree.sex == statute::Sex::female ? statute::Sex::male
                                                                  : statute::Sex::unknown;
    for (const statute::Spouse& spouse : tree.spouses) {
        c.spouse(spouse, spouse.sex == statute::Sex::unknown ? other : spouse.sex);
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
}

} // namespace

std::vector<NamedPerson> treePersons(const statute::FamilyTree& tree) {
    Collector c;
    collect(c, tree);
    return std::move(c.persons);
}

std::vector<NamedPerson> treePersons(const statute::FamilyTree& tree,
                                     const std::vector<statute::LaterDeath>& deaths) {
    Collector c;
    collect(c, tree);
    for (const statute::LaterDeath& death : deaths) {
        c.laterFamily(death);
        collect(c, *death.family);
    }
    return std::move(c.persons);
}

const NamedPerson* namedPerson(const std::vector<NamedPerson>& persons, const std::string& key) {
    const auto found = std::find_if(persons.begin(), persons.end(),
                                    [&](const NamedPerson& p) { return p.key == key; });
    // The pointer leads into the vector passed in and holds only until that vector grows or goes
    // away.
    return found == persons.end() ? nullptr : &*found;
}

} // namespace harzel::family
