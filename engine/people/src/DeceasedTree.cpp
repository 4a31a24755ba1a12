// SPDX-License-Identifier: GPL-3.0-or-later
// The tree around one deceased, derived from the persons and unions: his
// spouses, the descendants of his unions, his parents' union with its other
// children, each parent's children of another union, and the same once more
// for the grandparents. Persons are found through an index and each union is
// looked at from its partners, so the derivation is linear in the family.
#include "harzel/FamilyReading.h"
#include "harzel/People.h"
#include "harzel/TreePeople.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <unordered_map>

namespace harzel::statute {
namespace {

std::string dateText(DeathDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// "children[0].children" and 3: "children[0].children[3]", made at once: a
// family of many persons names each of them so.
std::string indexedPath(std::string_view list, std::string_view name, std::size_t index) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    std::string path;
    path.reserve(list.size() + name.size() + static_cast<std::size_t>(end - digits) + 2);
    path.append(list).append(name).append(1, '[').append(digits, end).append(1, ']');
    return path;
}

constexpr std::string_view missingOwnEstate =
    " mefkûddur: kendi malı, ölümüne hükmedilmedikçe taksim edilmez (Sirâciyye, mefkûd bâbı; "
    "TMK 32-35: gaiplik kararına kadar)";

class Deriver {
public:
    Deriver(const People& people, DeathDate divided)
        : people_(people), divided_(divided), unionsOf_(people.persons.size()),
          childrenAt_(people.unions.size()), parentUnion_(people.persons.size(), -1),
          attached_(people.persons.size(), false), listedIn_(people.persons.size(), 0) {
        index_.reserve(people.persons.size());
        for (std::size_t p = 0; p < people.persons.size(); ++p) {
            index_.emplace(people.persons[p].id, p);
        }
        for (std::size_t u = 0; u < people.unions.size(); ++u) {
            for (const std::string& partner : people.unions[u].partners) {
                unionsOf_[at(partner)].push_back(u);
            }
            childrenAt_[u].reserve(people.unions[u].children.size());
            for (const UnionChild& child : people.unions[u].children) {
                const std::size_t c = at(child.id);
                childrenAt_[u].push_back(c);
                if (!child.adopted) {
                    parentUnion_[c] = static_cast<int>(u);
                }
            }
        }
    }

    std::optional<FamilyRefusal> fault;

    std::optional<std::size_t> find(std::string_view id) const {
        const auto found = index_.find(id);
        return found == index_.end() ? std::nullopt : std::optional(found->second);
    }

    // The tree around `d` at his death, with the later deaths of those in it.
    std::optional<FamilyTree> tree(std::size_t d, std::string path);
    // The same at the date given, none for a death under the current law.
    std::optional<FamilyTree> derive(std::size_t d, std::optional<DeathDate> death,
                                     std::string path);

private:
    const People& people_;
    DeathDate divided_;
    std::unordered_map<std::string_view, std::size_t> index_;
    std::vector<std::vector<std::size_t>> unionsOf_;
    std::vector<std::vector<std::size_t>> childrenAt_; // each union's children, by index
    std::vector<int> parentUnion_;                     // the union he was born of
    std::vector<bool> attached_;                       // his later death carried somewhere already
    // The list of children he was last put in, so that a child of two of
    // one person's unions is listed once without a search of the list.
    std::vector<std::size_t> listedIn_;
    std::size_t listings_ = 0;

    // While one tree is derived.
    std::size_t deceased_ = 0;
    DeathDate death_;
    std::string prefix_; // "children[0].laterDeath." in a later death's tree
    int order_ = 0;
    std::vector<std::size_t> ordered_; // the person given each order, in every tree

    // The next order, given to the person `p`.
    int nextOrder(std::size_t p) {
        ordered_.push_back(p);
        return order_++;
    }

    std::size_t at(const std::string& id) const { return index_.find(id)->second; }
    const PersonRecord& record(std::size_t p) const { return people_.persons[p]; }
    std::string label(std::size_t p) const { return personLabel(record(p).name, record(p).id); }

    bool refuse(FamilyRefusal refusal) {
        if (!fault) {
            fault = std::move(refusal);
        }
        return false;
    }
    bool uncertain(std::size_t p, std::string_view what) {
        return refuse(familyRefusal(FamilyFault::uncertainDate,
                                    label(p) + ": " + std::string(what) + ", " + label(deceased_) +
                                        " ölümünden (" + dateText(death_) +
                                        ") önce mi sonra mı belli değil"));
    }
    // Born by the death; refuses a date that does not say.
    bool born(std::size_t p) {
        const std::optional<FamilyDate>& b = record(p).born;
        if (!b || b->latest <= death_) {
            return true;
        }
        if (b->earliest > death_) {
            return false;
        }
        return uncertain(p, "doğum tarihi");
    }
    // Alive at the death (one dying the same day did not outlive him). An
    // order the user knows comes first; then one who died in the same event
    // did not outlive him, whatever the dates say (TMK 29/2).
    bool alive(std::size_t p) {
        const PersonRecord& r = record(p);
        const PersonRecord& deceased = record(deceased_);
        const std::optional<FamilyDate>& d = r.died;
        if (!d) {
            return true;
        }
        if (r.diedAfter == deceased.id) {
            return true;
        }
        if (deceased.diedAfter == r.id || (!r.event.empty() && r.event == deceased.event)) {
            return false;
        }
        if (!d->known || d->latest <= death_) {
            return false;
        }
        if (d->earliest > death_) {
            return true;
        }
        uncertain(p, "ölüm tarihi");
        return false;
    }
    HeirStatus statusOf(std::size_t p) const {
        const PersonRecord& r = record(p);
        const std::string& id = record(deceased_).id;
        if (std::find(r.unworthyOf.begin(), r.unworthyOf.end(), id) != r.unworthyOf.end()) {
            return HeirStatus::unworthy;
        }
        if (std::find(r.disinheritedBy.begin(), r.disinheritedBy.end(), id) !=
            r.disinheritedBy.end()) {
            return HeirStatus::disinherited;
        }
        return HeirStatus::none;
    }

    Person person(std::size_t p, std::string path, bool adopted, int exceptUnion,
                  Sex implied = Sex::unknown);
    // His children, each at `list` + `name` + "[i]".
    void childrenOf(std::size_t p, int exceptUnion, std::string_view list, std::string_view name,
                    std::vector<Person>& out, std::size_t except = static_cast<std::size_t>(-1));
    void spouses(FamilyTree& tree);
    // The parents of `child` at their places; false when refused.
    bool parents(std::size_t child, const std::string& fatherPath, const std::string& motherPath,
                 std::optional<Person>& father, std::optional<Person>& mother);
    void laterDeaths(FamilyTree& tree);
};

Person Deriver::person(std::size_t p, std::string path, bool adopted, int exceptUnion,
                       Sex implied) {
    const PersonRecord& r = record(p);
    Person out;
    out.id = r.id;
    out.name = r.name;
    out.sex = r.sex == Sex::unknown ? implied : r.sex;
    out.adopted = adopted;
    out.alive = alive(p);
    out.status = out.alive ? statusOf(p) : HeirStatus::none;
    out.order = nextOrder(p);
    out.unborn = r.unborn;
    out.missing = r.missing;
    out.hermaphrodite = out.alive ? r.hermaphrodite : HermaphroditeMark::none;
    out.path = std::move(path);
    childrenOf(p, exceptUnion, out.path, ".children", out.children);
    return out;
}

void Deriver::childrenOf(std::size_t p, int exceptUnion, std::string_view list,
                         std::string_view name, std::vector<Person>& out, std::size_t except) {
    const std::size_t listing = ++listings_;
    std::size_t children = 0;
    for (const std::size_t u : unionsOf_[p]) {
        children += childrenAt_[u].size();
    }
    out.reserve(out.size() + children);
    for (const std::size_t u : unionsOf_[p]) {
        if (static_cast<int>(u) == exceptUnion) {
            continue;
        }
        const std::vector<UnionChild>& unionChildren = people_.unions[u].children;
        for (std::size_t k = 0; k < unionChildren.size(); ++k) {
            const UnionChild& child = unionChildren[k];
            const std::size_t c = childrenAt_[u][k];
            if (c == except || c == deceased_ || !born(c)) {
                continue;
            }
            // A child of two of his unions' partners is one child.
            if (listedIn_[c] == listing) {
                continue;
            }
            listedIn_[c] = listing;
            out.push_back(person(c, indexedPath(list, name, out.size()), child.adopted, -1));
            if (p == deceased_) {
                // Born out of wedlock matters only towards his own parent (743 art. 443).
                out.back().outOfWedlock = child.outOfWedlock;
                out.back().paternity = child.paternity;
            }
        }
    }
}

void Deriver::spouses(FamilyTree& tree) {
    std::vector<std::size_t> partners;
    for (const std::size_t u : unionsOf_[deceased_]) {
        const FamilyUnion& un = people_.unions[u];
        if (un.partners.size() != 2) {
            continue;
        }
        const std::size_t q =
            at(un.partners[0]) == deceased_ ? at(un.partners[1]) : at(un.partners[0]);
        if (un.married && un.married->earliest > death_) {
            continue; // married after his death: never his spouse
        }
        if (un.divorced) {
            if (un.divorced->latest <= death_) {
                continue;
            }
            if (un.divorced->earliest <= death_) {
                uncertain(q, "boşanma tarihi");
                return;
            }
        }
        if (born(q)) {
            partners.push_back(q);
        }
    }
    for (std::size_t i = 0; i < partners.size(); ++i) {
        const std::size_t q = partners[i];
        Spouse spouse;
        spouse.id = record(q).id;
        spouse.name = record(q).name;
        spouse.sex = record(q).sex;
        spouse.alive = alive(q);
        spouse.status = spouse.alive ? statusOf(q) : HeirStatus::none;
        spouse.order = nextOrder(q);
        spouse.missing = record(q).missing;
        spouse.path = prefix_ + (partners.size() == 1 ? std::string("spouse")
                                                      : "spouse[" + std::to_string(i) + "]");
        tree.spouses.push_back(std::move(spouse));
    }
    if (std::optional<FamilyRefusal> refusal = checkLivingSpouses(tree, label(deceased_), true)) {
        refuse(std::move(*refusal));
    }
}

bool Deriver::parents(std::size_t child, const std::string& fatherPath,
                      const std::string& motherPath, std::optional<Person>& father,
                      std::optional<Person>& mother) {
    const int pu = parentUnion_[child];
    if (pu < 0) {
        return true;
    }
    const FamilyUnion& un = people_.unions[static_cast<std::size_t>(pu)];
    std::array<Sex, 2> sexes = {Sex::unknown, Sex::unknown};
    for (std::size_t i = 0; i < un.partners.size(); ++i) {
        sexes[i] = record(at(un.partners[i])).sex;
    }
    if (un.partners.size() == 2) {
        const auto other = [](Sex s) { return s == Sex::male ? Sex::female : Sex::male; };
        if (sexes[0] == Sex::unknown && sexes[1] != Sex::unknown) {
            sexes[0] = other(sexes[1]);
        } else if (sexes[1] == Sex::unknown && sexes[0] != Sex::unknown) {
            sexes[1] = other(sexes[0]);
        }
        if (sexes[0] == sexes[1] && sexes[0] != Sex::unknown) {
            return refuse(familyRefusal(FamilyFault::sexConflict, label(at(un.partners[1]))));
        }
    }
    for (std::size_t i = 0; i < un.partners.size(); ++i) {
        const std::size_t p = at(un.partners[i]);
        if (sexes[i] == Sex::unknown) {
            return refuse(familyRefusal(FamilyFault::sexMissing, label(p)));
        }
        const bool isFather = sexes[i] == Sex::male;
        (isFather ? father : mother) =
            person(p, isFather ? fatherPath : motherPath, false, pu, sexes[i]);
    }
    return true;
}

void Deriver::laterDeaths(FamilyTree& tree) {
    // Every person alive at this death who died before the division, at
    // his first place in the first tree that holds him.
    std::vector<std::pair<std::size_t, std::vector<FamilyTree>*>> later;
    std::vector<std::string> paths;
    // Each person found by his order in the tree, not by his id.
    const auto consider = [&](int order, bool isAlive, const std::string& path,
                              std::vector<FamilyTree>& family) {
        const std::size_t p = ordered_[static_cast<std::size_t>(order)];
        const std::optional<FamilyDate>& died = record(p).died;
        if (!isAlive || attached_[p] || !died || !died->known || died->earliest >= divided_) {
            return;
        }
        if (!died->exact()) {
            refuse({FamilyFault::badDate, label(p) + ": paylaştırmadan önce ölenin ölüm tarihi "
                                                     "YYYY-AA-GG biçiminde girilmelidir"});
            return;
        }
        attached_[p] = true;
        later.push_back({p, &family});
        paths.push_back(path + ".laterDeath.");
    };
    struct Walk {
        decltype(consider)& visit;
        void list(std::vector<Person>& persons) {
            for (Person& p : persons) {
                one(p);
            }
        }
        void one(Person& p) {
            list(p.children);
            visit(p.order, p.alive, p.path, p.laterDeath);
        }
        void optional(std::optional<Person>& p) {
            if (p) {
                one(*p);
            }
        }
    } walk{consider};
    for (Spouse& spouse : tree.spouses) {
        consider(spouse.order, spouse.alive, spouse.path, spouse.laterDeath);
    }
    walk.list(tree.children);
    walk.optional(tree.father);
    walk.optional(tree.mother);
    walk.list(tree.siblings);
    Grandparents& g = tree.grandparents;
    walk.optional(g.paternalGrandfather);
    walk.optional(g.paternalGrandmother);
    walk.list(g.paternalChildren);
    walk.optional(g.maternalGrandfather);
    walk.optional(g.maternalGrandmother);
    walk.list(g.maternalChildren);
    if (fault) {
        return;
    }
    for (std::size_t i = 0; i < later.size(); ++i) {
        std::optional<FamilyTree> own = this->tree(later[i].first, paths[i]);
        if (!own) {
            return;
        }
        later[i].second->push_back(std::move(*own));
    }
}

std::optional<FamilyTree> Deriver::tree(std::size_t d, std::string path) {
    const std::optional<FamilyDate>& died = record(d).died;
    if (!died || !died->exact()) {
        refuse({FamilyFault::badDate,
                label(d) + ": ölenin ölüm tarihi YYYY-AA-GG biçiminde girilmelidir"});
        return std::nullopt;
    }
    return derive(d, died->earliest, std::move(path));
}

std::optional<FamilyTree> Deriver::derive(std::size_t d, std::optional<DeathDate> death,
                                          std::string path) {
    deceased_ = d;
    // Undated: a family whose persons carry no dates, only who is alive.
    death_ = death.value_or(DeathDate{9999, 12, 31});
    prefix_ = std::move(path);
    FamilyTree tree;
    tree.deathDate = death;
    tree.sex = record(d).sex;
    tree.derived = true;
    tree.id = record(d).id;
    tree.name = record(d).name;
    tree.property = record(d).property;
    tree.spouseChoice = record(d).spouseChoice;
    tree.art442 = record(d).art442;
    spouses(tree);
    childrenOf(d, -1, prefix_, "children", tree.children);
    if (!parents(d, prefix_ + "father", prefix_ + "mother", tree.father, tree.mother)) {
        return std::nullopt;
    }
    if (const int pu = parentUnion_[d]; pu >= 0) {
        const auto u = static_cast<std::size_t>(pu);
        const std::vector<UnionChild>& children = people_.unions[u].children;
        tree.siblings.reserve(children.size());
        for (std::size_t k = 0; k < children.size(); ++k) {
            const std::size_t c = childrenAt_[u][k];
            // One adopted by the parents stands among them, marked: he is no
            // relative of theirs to the deceased, and the notes say so.
            if (c != d && born(c)) {
                tree.siblings.push_back(
                    person(c, indexedPath(prefix_, "siblings", tree.siblings.size()),
                           children[k].adopted, -1));
            }
        }
    }
    Grandparents& g = tree.grandparents;
    const auto side = [&](const std::optional<Person>& parent, const std::string& prefix,
                          std::optional<Person>& grandfather, std::optional<Person>& grandmother,
                          std::vector<Person>& uncles) {
        if (!parent) {
            return true;
        }
        const std::size_t p = at(parent->id);
        if (!parents(p, prefix_ + "grandparents." + prefix + "Grandfather",
                     prefix_ + "grandparents." + prefix + "Grandmother", grandfather,
                     grandmother)) {
            return false;
        }
        if (const int pu = parentUnion_[p]; pu >= 0) {
            const auto u = static_cast<std::size_t>(pu);
            const std::vector<UnionChild>& children = people_.unions[u].children;
            const std::string list = prefix_ + "grandparents." + prefix;
            uncles.reserve(children.size());
            for (std::size_t k = 0; k < children.size(); ++k) {
                const std::size_t c = childrenAt_[u][k];
                if (c != p && c != d && born(c)) {
                    uncles.push_back(person(c, indexedPath(list, "Children", uncles.size()),
                                            children[k].adopted, -1));
                }
            }
        }
        return true;
    };
    if (!side(tree.father, "paternal", g.paternalGrandfather, g.paternalGrandmother,
              g.paternalChildren) ||
        !side(tree.mother, "maternal", g.maternalGrandfather, g.maternalGrandmother,
              g.maternalChildren)) {
        return std::nullopt;
    }
    if (fault) {
        return std::nullopt;
    }
    attached_[d] = true;
    laterDeaths(tree);
    if (fault) {
        return std::nullopt;
    }
    return tree;
}

// A tree of the first format, its later families too: entered, not derived.
void enteredAsTree(FamilyTree& tree) {
    tree.derived = false;
    struct Walk {
        void list(std::vector<Person>& persons) {
            for (Person& p : persons) {
                one(p);
            }
        }
        void one(Person& p) {
            list(p.children);
            later(p.laterDeath);
        }
        void optional(std::optional<Person>& p) {
            if (p) {
                one(*p);
            }
        }
        static void later(std::vector<FamilyTree>& family) {
            for (FamilyTree& t : family) {
                enteredAsTree(t);
            }
        }
    } walk;
    for (Spouse& spouse : tree.spouses) {
        Walk::later(spouse.laterDeath);
    }
    walk.list(tree.children);
    walk.optional(tree.father);
    walk.optional(tree.mother);
    walk.list(tree.siblings);
    Grandparents& g = tree.grandparents;
    walk.optional(g.paternalGrandfather);
    walk.optional(g.paternalGrandmother);
    walk.list(g.paternalChildren);
    walk.optional(g.maternalGrandfather);
    walk.optional(g.maternalGrandmother);
    walk.list(g.maternalChildren);
}

} // namespace

Refusable<FamilyTree> deceasedTree(const People& people, std::string_view deceased,
                                   DeathDate divided) {
    Deriver deriver(people, divided);
    const std::optional<std::size_t> d = deriver.find(deceased);
    if (!d) {
        return familyRefusal(FamilyFault::unknownPerson, deceased);
    }
    if (const PersonRecord& missing = people.persons[*d]; missing.missing) {
        // Alive as to himself: his own estate waits for the court.
        return FamilyRefusal{FamilyFault::badInput,
                             personLabel(missing.name, missing.id) + std::string(missingOwnEstate)};
    }
    std::optional<FamilyTree> tree = deriver.tree(*d, "");
    if (!tree) {
        return std::move(*deriver.fault);
    }
    if (tree->deathDate && divided < *tree->deathDate) {
        return familyRefusal(FamilyFault::badInput,
                             "divided, paylaştırma tarihi, ölüm tarihinden önce olamaz");
    }
    return std::move(*tree);
}

Refusable<FamilyTree> deceasedTree(const TreePeople& people) {
    Deriver deriver(people.people, DeathDate{9999, 12, 31});
    const std::optional<std::size_t> d = deriver.find(people.deceased);
    if (!d) {
        return familyRefusal(FamilyFault::unknownPerson, people.deceased);
    }
    std::optional<FamilyTree> tree = deriver.derive(*d, people.died, "");
    if (!tree) {
        return std::move(*deriver.fault);
    }
    // As the tree was entered: it says who the heirs are, each later
    // deceased's family too, and names the deceased only if it did.
    if (!people.named) {
        tree->id.clear();
        tree->name.clear();
    }
    enteredAsTree(*tree);
    return std::move(*tree);
}

Refusable<FamilyTree> readFamilyInput(const TreeValue& value) {
    if (!isPeopleDocument(value)) {
        Refusable<FamilyTree> tree = readFamilyTree(value);
        if (!tree) {
            return tree;
        }
        // Read into persons, the tree is derived from them as a family of
        // persons is; one the unions cannot hold stays as read.
        const std::optional<TreePeople> people = treeToPeople(*tree);
        if (!people) {
            return tree;
        }
        return deceasedTree(*people);
    }
    const Refusable<PeopleDocument> document = readPeopleDocument(value);
    if (!document) {
        return document.refusal();
    }
    return deceasedTree(document->people, document->deceased, divisionDate(*document));
}

} // namespace harzel::statute
