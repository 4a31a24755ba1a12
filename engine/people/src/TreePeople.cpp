// SPDX-License-Identifier: GPL-3.0-or-later
// A tree of the first format read into persons and unions: each person of
// it once, his place's relations as unions, so that the tree around the
// deceased is derived from persons as a family of the second format is.
#include "harzel/TreePeople.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace harzel::statute {
namespace {

FamilyDate unknownDeath() {
    FamilyDate date;
    date.known = false;
    date.text = "true";
    return date;
}

// The day of a death the tree gives, as a person's date.
FamilyDate exactDate(DeathDate day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return FamilyDate{true, false, day, day, text};
}

class Converter {
public:
    TreePeople out;
    bool failed = false;

    // The family around `deceased` (his id): the first tree, or a later
    // deceased's own, whose places start with `prefix`.
    void family(const FamilyTree& tree, const std::string& deceased, const std::string& prefix);

    // Each later death met, in the order met: his id, his place and his own
    // family.
    struct Later {
        std::string id;
        std::string path;
        const FamilyTree* family;
    };
    std::vector<Later> later;

    // The first deceased, who is no person of his own tree's lists.
    void deceased(PersonRecord record) {
        ids_.emplace(record.id, out.people.persons.size());
        out.people.persons.push_back(std::move(record));
    }
    PersonRecord& record(const std::string& id) { return out.people.persons[ids_.at(id)]; }

private:
    std::unordered_map<std::string, std::size_t> ids_; // each person's record
    // The union each person was born of, and each union's children.
    std::unordered_map<std::string, std::size_t> bornOf_;
    std::vector<std::unordered_set<std::string>> childrenOf_;
    std::string deceased_; // of the family being read
    bool laterFamily_ = false;

    // A person of the tree, under his id, else his place (which is his key).
    // In a later deceased's family one id already met is that person again.
    std::string add(const std::string& id, const std::string& path, const std::string& name,
                    Sex sex, bool alive, HeirStatus status) {
        const std::string key = id.empty() ? path : id;
        const auto [at, added] = ids_.try_emplace(key, out.people.persons.size());
        if (!added) {
            // One id at two places of one tree is one person; the unions
            // cannot say both.
            PersonRecord& known = out.people.persons[at->second];
            if (!laterFamily_ || (!name.empty() && !known.name.empty() && name != known.name)) {
                failed = true;
            }
            mark(known, alive, status);
            return key;
        }
        PersonRecord record;
        record.id = key;
        record.name = name;
        record.sex = sex;
        if (!alive) {
            record.died = unknownDeath();
        }
        mark(record, alive, status);
        out.people.persons.push_back(std::move(record));
        return key;
    }

    // What bars him from this family's estate.
    void mark(PersonRecord& record, bool alive, HeirStatus status) const {
        if (!alive) {
            return;
        }
        if (status == HeirStatus::unworthy) {
            record.unworthyOf.push_back(deceased_);
        } else if (status == HeirStatus::disinherited) {
            record.disinheritedBy.push_back(deceased_);
        }
    }

    std::size_t addUnion(FamilyUnion u) {
        out.people.unions.push_back(std::move(u));
        childrenOf_.emplace_back();
        return out.people.unions.size() - 1;
    }

    // The child in the union, once; the union he was born of is his first.
    void addChild(std::size_t u, const std::string& id, bool adopted) {
        if (!childrenOf_[u].insert(id).second) {
            return;
        }
        if (const auto born = bornOf_.find(id); !adopted && born != bornOf_.end()) {
            // A later family names again a child its deceased had in the
            // first tree: the same child, of the union already known.
            const std::vector<std::string>& known = out.people.unions[born->second].partners;
            const std::vector<std::string>& these = out.people.unions[u].partners;
            const bool sameParent = std::any_of(known.begin(), known.end(), [&](const auto& p) {
                return std::find(these.begin(), these.end(), p) != these.end();
            });
            if (!laterFamily_ || !sameParent) {
                failed = true; // born of two unions: the trees disagree on his parents
            }
            return;
        }
        UnionChild child;
        child.id = id;
        child.adopted = adopted;
        out.people.unions[u].children.push_back(std::move(child));
        if (!adopted) {
            bornOf_.emplace(id, u);
        }
    }

    // A person with his descendants, each list of children a union of his.
    std::string person(const Person& p, Sex implied = Sex::unknown) {
        const std::string id =
            add(p.id, p.path, p.name, p.sex == Sex::unknown ? implied : p.sex, p.alive, p.status);
        record(id).unborn = p.unborn;
        record(id).missing = p.missing;
        record(id).hermaphrodite = p.hermaphrodite;
        if (!p.laterDeath.empty()) {
            later.push_back({id, p.path, &p.laterDeath.front()});
        }
        if (!p.children.empty()) {
            // The tree names no other parent of them: a union of his
            // alone (a parent's: his children by another partner).
            const std::size_t own = addUnion({{id}, {}, {}, {}});
            children(own, p.children);
        }
        return id;
    }

    void children(std::size_t u, const std::vector<Person>& list) {
        for (const Person& child : list) {
            const std::string id = person(child);
            addChild(u, id, child.adopted);
            // Born out of wedlock, and how his father was found, are said
            // of him in the union he was born of.
            if (child.outOfWedlock || child.paternity != Paternity::unstated) {
                for (UnionChild& entry : out.people.unions[u].children) {
                    if (entry.id == id) {
                        entry.outOfWedlock = child.outOfWedlock;
                        entry.paternity = child.paternity;
                    }
                }
            }
        }
    }

    // A parent's place, his sex that of the place; none entered, nothing.
    std::optional<std::string> parent(const std::optional<Person>& p, Sex sex) {
        if (!p) {
            return std::nullopt;
        }
        // A father entered as a woman is a fault the counting names at
        // his place; a union would put him at hers.
        if (p->sex != Sex::unknown && p->sex != sex) {
            failed = true;
        }
        return person(*p, sex);
    }

    static std::vector<std::string> partners(const std::optional<std::string>& a,
                                             const std::optional<std::string>& b) {
        std::vector<std::string> both;
        for (const auto* p : {&a, &b}) {
            if (*p) {
                both.push_back(**p);
            }
        }
        return both;
    }

    // The union `child` was born of, by these partners: the one he was
    // already born of when they are its partners, else a new one.
    std::size_t parentsOf(const std::string& child, std::vector<std::string> partners) {
        if (const auto born = bornOf_.find(child); born != bornOf_.end()) {
            std::vector<std::string> known = out.people.unions[born->second].partners;
            std::sort(known.begin(), known.end());
            std::sort(partners.begin(), partners.end());
            if (known != partners) {
                failed = true;
            }
            return born->second;
        }
        const std::size_t u = addUnion({std::move(partners), {}, {}, {}});
        addChild(u, child, false);
        return u;
    }
};

void Converter::family(const FamilyTree& tree, const std::string& deceased,
                       const std::string& prefix) {
    deceased_ = deceased;
    laterFamily_ = !prefix.empty();
    // The spouse alive at his death is the other parent of his children;
    // his other spouses had none by him. Each union in the order of the
    // list, so that each spouse keeps his place in it.
    std::optional<std::size_t> parentsOfChildren;
    for (const Spouse& spouse : tree.spouses) {
        // An unnamed spouse is keyed "spouse", which only the living one is.
        const std::string place = spouse.alive ? prefix + "spouse" : spouse.path;
        const std::string id =
            add(spouse.id, place, spouse.name, spouse.sex, spouse.alive, spouse.status);
        record(id).missing = spouse.missing;
        if (!spouse.laterDeath.empty()) {
            later.push_back({id, spouse.path, &spouse.laterDeath.front()});
        }
        if (spouse.alive && !parentsOfChildren) {
            parentsOfChildren = out.people.unions.size();
        }
        addUnion({{deceased, id}, {}, {}, {}});
    }
    // A list of one spouse names him "spouse[0]"; his union alone, "spouse".
    if (tree.spouses.size() == 1 && tree.spouses.front().path != prefix + "spouse") {
        failed = true;
    }
    if (!parentsOfChildren) {
        parentsOfChildren = addUnion({{deceased}, {}, {}, {}});
    }
    children(*parentsOfChildren, tree.children);

    // Grandparents are reached through a parent: one not entered beside
    // them is dead, with no children of another partner.
    const Grandparents& g = tree.grandparents;
    const auto parentOf = [&](const std::optional<Person>& parent, Sex sex, const char* path,
                              bool hasSide) -> std::optional<std::string> {
        if (parent) {
            return this->parent(parent, sex);
        }
        if (!hasSide) {
            return std::nullopt;
        }
        return add(std::string(), prefix + path, std::string(), sex, false, HeirStatus::none);
    };
    const std::optional<std::string> father =
        parentOf(tree.father, Sex::male, "father",
                 g.paternalGrandfather || g.paternalGrandmother || !g.paternalChildren.empty());
    const std::optional<std::string> mother =
        parentOf(tree.mother, Sex::female, "mother",
                 g.maternalGrandfather || g.maternalGrandmother || !g.maternalChildren.empty());
    // His parents' union holds him and his full siblings; with no parent
    // entered it has no partner, and still makes them siblings. A later
    // deceased was born of a union of the first tree already.
    if (laterFamily_ && !bornOf_.contains(deceased) && !father && !mother &&
        tree.siblings.empty()) {
        // Nothing said of his parents, and nothing known: none.
    } else {
        const std::size_t parents = parentsOf(deceased, Converter::partners(father, mother));
        children(parents, tree.siblings);
    }

    const auto side =
        [&](const std::optional<std::string>& parent, const std::optional<Person>& grandfather,
            const std::optional<Person>& grandmother, const std::vector<Person>& uncles) {
            if (!parent || (!grandfather && !grandmother && uncles.empty())) {
                return;
            }
            const std::optional<std::string> gf = this->parent(grandfather, Sex::male);
            const std::optional<std::string> gm = this->parent(grandmother, Sex::female);
            const std::size_t u = parentsOf(*parent, Converter::partners(gf, gm));
            children(u, uncles);
        };
    side(father, g.paternalGrandfather, g.paternalGrandmother, g.paternalChildren);
    side(mother, g.maternalGrandfather, g.maternalGrandmother, g.maternalChildren);
}

// The first tree names no id for its deceased; a later family may: his
// dead father or mother, at the first deceased's place beside a child of
// his, or the dead spouse of his spouse. All such must agree.
std::optional<std::pair<std::string, std::string>> deceasedInLaterFamilies(const FamilyTree& tree) {
    std::optional<std::pair<std::string, std::string>> found;
    bool agree = true;
    const auto propose = [&](const Person& p) {
        if (p.alive || p.id.empty()) {
            return;
        }
        if (found && found->first != p.id) {
            agree = false;
        }
        if (!found) {
            found.emplace(p.id, p.name);
        }
    };
    for (const Person& child : tree.children) {
        if (child.laterDeath.empty() || tree.sex == Sex::unknown) {
            continue;
        }
        const FamilyTree& his = child.laterDeath.front();
        if (const std::optional<Person>& parent = tree.sex == Sex::male ? his.father : his.mother) {
            propose(*parent);
        }
    }
    for (const Spouse& spouse : tree.spouses) {
        if (spouse.laterDeath.empty() || spouse.laterDeath.front().spouses.size() != 1) {
            continue;
        }
        const Spouse& first = spouse.laterDeath.front().spouses.front();
        Person p;
        p.alive = first.alive;
        p.id = first.id;
        p.name = first.name;
        propose(p);
    }
    return agree ? found : std::nullopt;
}

// Whether the tree derived from the persons places everyone as the tree
// read did: the same key, place, life and bar at every place, the same
// later families. A sex the tree left to the place is the place's.
bool sameSex(Sex read, Sex derived) {
    return read == Sex::unknown || read == derived;
}

bool sameTree(const FamilyTree& read, const FamilyTree& derived);

bool samePerson(const Person& a, const Person& b);

bool sameList(const std::vector<Person>& a, const std::vector<Person>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePerson);
}

bool sameLater(const std::vector<FamilyTree>& a, const std::vector<FamilyTree>& b) {
    return a.size() == b.size() && (a.empty() || sameTree(a.front(), b.front()));
}

// The children the tree gives him, and after them, for one who takes,
// those a later family adds (his own children, met in his own family): they
// stand below an heir alive at the death and take nothing of this estate.
bool sameChildren(const Person& a, const Person& b) {
    if (!b.takes() || a.children.size() >= b.children.size()) {
        return sameList(a.children, b.children);
    }
    return std::equal(a.children.begin(), a.children.end(), b.children.begin(),
                      b.children.begin() + static_cast<std::ptrdiff_t>(a.children.size()),
                      samePerson);
}

bool samePerson(const Person& a, const Person& b) {
    return a.key() == b.key() && a.path == b.path && a.name == b.name && a.alive == b.alive &&
           a.status == b.status && a.adopted == b.adopted && a.outOfWedlock == b.outOfWedlock &&
           a.paternity == b.paternity && sameSex(a.sex, b.sex) && sameChildren(a, b) &&
           sameLater(a.laterDeath, b.laterDeath);
}

// A parent the tree leaves out beside his parents or siblings stands in the
// derived tree as the dead person at his place that the unions need.
bool sameOptional(const std::optional<Person>& a, const std::optional<Person>& b) {
    if (!a && b) {
        return !b->alive && b->key() == b->path && b->children.empty();
    }
    return a.has_value() == b.has_value() && (!a || samePerson(*a, *b));
}

bool sameSpouse(const Spouse& a, const Spouse& b) {
    return a.key() == b.key() && a.path == b.path && a.name == b.name && a.alive == b.alive &&
           a.status == b.status && sameSex(a.sex, b.sex) && sameLater(a.laterDeath, b.laterDeath);
}

bool sameTree(const FamilyTree& read, const FamilyTree& derived) {
    const Grandparents& a = read.grandparents;
    const Grandparents& b = derived.grandparents;
    return read.deathDate == derived.deathDate && sameSex(read.sex, derived.sex) &&
           read.property == derived.property && read.spouseChoice == derived.spouseChoice &&
           read.art442 == derived.art442 &&
           std::equal(read.spouses.begin(), read.spouses.end(), derived.spouses.begin(),
                      derived.spouses.end(), sameSpouse) &&
           sameList(read.children, derived.children) && sameOptional(read.father, derived.father) &&
           sameOptional(read.mother, derived.mother) && sameList(read.siblings, derived.siblings) &&
           sameOptional(a.paternalGrandfather, b.paternalGrandfather) &&
           sameOptional(a.paternalGrandmother, b.paternalGrandmother) &&
           sameList(a.paternalChildren, b.paternalChildren) &&
           sameOptional(a.maternalGrandfather, b.maternalGrandfather) &&
           sameOptional(a.maternalGrandmother, b.maternalGrandmother) &&
           sameList(a.maternalChildren, b.maternalChildren);
}

bool sameTrees(const FamilyTree& read, const TreePeople& people) {
    const Refusable<FamilyTree> derived = deceasedTree(people);
    return derived && sameTree(read, *derived);
}

} // namespace

std::optional<TreePeople> treeToPeople(const FamilyTree& tree) {
    Converter c;
    // The deceased is no person of his own tree's lists: an id of his own
    // that none of them carries.
    c.out.deceased = tree.id.empty() ? std::string("deceased") : tree.id;
    c.out.named = !tree.id.empty();
    c.out.died = tree.deathDate;
    std::string name = tree.name;
    if (const auto later = deceasedInLaterFamilies(tree); later && !c.out.named) {
        c.out.deceased = later->first;
        name = later->second;
    }
    {
        PersonRecord deceased;
        deceased.id = c.out.deceased;
        deceased.name = name;
        deceased.sex = tree.sex;
        // Dead in the families of those who die after him.
        if (tree.deathDate) {
            deceased.died = exactDate(*tree.deathDate);
        }
        deceased.property = tree.property;
        deceased.spouseChoice = tree.spouseChoice;
        deceased.art442 = tree.art442;
        c.deceased(std::move(deceased));
    }
    c.family(tree, c.out.deceased, std::string());
    // Each later deceased's own family joined to him: those it names by an
    // id already met are those persons, the others new ones.
    for (std::size_t i = 0; i < c.later.size() && !c.failed; ++i) {
        const Converter::Later later = c.later[i];
        PersonRecord& record = c.record(later.id);
        if (!later.family->deathDate || !tree.deathDate || record.died) {
            return std::nullopt;
        }
        record.died = exactDate(*later.family->deathDate);
        record.property = later.family->property;
        record.spouseChoice = later.family->spouseChoice;
        record.art442 = later.family->art442;
        c.family(*later.family, later.id, later.path + ".laterDeath.");
    }
    if (c.failed) {
        return std::nullopt;
    }
    if (!c.later.empty() && !sameTrees(tree, c.out)) {
        // The unions say of someone what the trees do not: as read.
        return std::nullopt;
    }
    return std::move(c.out);
}

} // namespace harzel::statute
