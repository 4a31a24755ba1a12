// SPDX-License-Identifier: GPL-3.0-or-later
// A tree of the first format read into persons and unions: each person of
// it once, his place's relations as unions, so that the tree around the
// deceased is derived from persons as a family of the second format is.
#include "harzel/TreePeople.h"

#include <unordered_set>

namespace harzel::statute {
namespace {

FamilyDate unknownDeath() {
    FamilyDate date;
    date.known = false;
    date.text = "true";
    return date;
}

class Converter {
public:
    TreePeople out;
    bool failed = false;

    // A person of the tree, under his id, else his place (which is his key).
    std::string add(const std::string& id, const std::string& path, const std::string& name,
                    Sex sex, bool alive, HeirStatus status) {
        PersonRecord record;
        record.id = id.empty() ? path : id;
        record.name = name;
        record.sex = sex;
        if (!alive) {
            record.died = unknownDeath();
        } else if (status == HeirStatus::unworthy) {
            record.unworthyOf.push_back(out.deceased);
        } else if (status == HeirStatus::disinherited) {
            record.disinheritedBy.push_back(out.deceased);
        }
        // One id at two places is one person; the unions cannot say both.
        if (!ids_.insert(record.id).second) {
            failed = true;
        }
        out.people.persons.push_back(std::move(record));
        return out.people.persons.back().id;
    }

    // A person with his descendants, each list of children a union of his.
    std::string person(const Person& p, Sex implied = Sex::unknown) {
        if (!p.laterDeath.empty()) {
            failed = true;
        }
        const std::string id =
            add(p.id, p.path, p.name, p.sex == Sex::unknown ? implied : p.sex, p.alive, p.status);
        out.people.persons.back().unborn = p.unborn;
        out.people.persons.back().missing = p.missing;
        if (!p.children.empty()) {
            // The tree names no other parent of them: a union of his
            // alone (a parent's: his children by another partner).
            FamilyUnion own{{id}, {}, {}, {}};
            children(own, p.children);
            out.people.unions.push_back(std::move(own));
        }
        return id;
    }

    void children(FamilyUnion& u, const std::vector<Person>& list) {
        for (const Person& child : list) {
            u.children.push_back(
                {person(child), child.adopted, child.outOfWedlock, child.paternity});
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

private:
    std::unordered_set<std::string> ids_;
};

} // namespace

std::optional<TreePeople> treeToPeople(const FamilyTree& tree) {
    Converter c;
    // The deceased is no person of his own tree's lists: an id of his own
    // that none of them carries.
    c.out.deceased = tree.id.empty() ? std::string("deceased") : tree.id;
    c.out.died = tree.deathDate;
    c.add(c.out.deceased, std::string(), tree.name, tree.sex, true, HeirStatus::none);
    // What the law of his date asks of his estate is said of him.
    PersonRecord& deceased = c.out.people.persons.back();
    deceased.property = tree.property;
    deceased.spouseChoice = tree.spouseChoice;
    deceased.art442 = tree.art442;
    // The spouse alive at his death is the other parent of his children;
    // his other spouses had none by him. Each union in the order of the
    // list, so that each spouse keeps his place in it.
    std::optional<std::size_t> parentsOfChildren;
    for (const Spouse& spouse : tree.spouses) {
        if (!spouse.laterDeath.empty()) {
            c.failed = true;
        }
        // An unnamed spouse is keyed "spouse", which only the living one is.
        const std::string place = spouse.alive ? std::string("spouse") : spouse.path;
        const std::string id =
            c.add(spouse.id, place, spouse.name, spouse.sex, spouse.alive, spouse.status);
        c.out.people.persons.back().missing = spouse.missing;
        if (spouse.alive && !parentsOfChildren) {
            parentsOfChildren = c.out.people.unions.size();
        }
        c.out.people.unions.push_back({{c.out.deceased, id}, {}, {}, {}});
    }
    // A list of one spouse names him "spouse[0]"; his union alone, "spouse".
    if (tree.spouses.size() == 1 && tree.spouses.front().path != "spouse") {
        c.failed = true;
    }
    if (!parentsOfChildren) {
        parentsOfChildren = c.out.people.unions.size();
        c.out.people.unions.push_back({{c.out.deceased}, {}, {}, {}});
    }
    {
        FamilyUnion own = std::move(c.out.people.unions[*parentsOfChildren]);
        c.children(own, tree.children);
        c.out.people.unions[*parentsOfChildren] = std::move(own);
    }

    // Grandparents are reached through a parent: one not entered beside
    // them is dead, with no children of another partner.
    const Grandparents& g = tree.grandparents;
    const auto parentOf = [&](const std::optional<Person>& parent, Sex sex, const char* path,
                              bool hasSide) -> std::optional<std::string> {
        if (parent) {
            return c.parent(parent, sex);
        }
        if (!hasSide) {
            return std::nullopt;
        }
        return c.add(std::string(), path, std::string(), sex, false, HeirStatus::none);
    };
    const std::optional<std::string> father =
        parentOf(tree.father, Sex::male, "father",
                 g.paternalGrandfather || g.paternalGrandmother || !g.paternalChildren.empty());
    const std::optional<std::string> mother =
        parentOf(tree.mother, Sex::female, "mother",
                 g.maternalGrandfather || g.maternalGrandmother || !g.maternalChildren.empty());
    // His parents' union holds him and his full siblings; with no parent
    // entered it has no partner, and still makes them siblings.
    FamilyUnion parents{Converter::partners(father, mother), {{c.out.deceased, false}}, {}, {}};
    c.children(parents, tree.siblings);
    c.out.people.unions.push_back(std::move(parents));

    const auto side =
        [&](const std::optional<std::string>& parent, const std::optional<Person>& grandfather,
            const std::optional<Person>& grandmother, const std::vector<Person>& uncles) {
            if (!parent || (!grandfather && !grandmother && uncles.empty())) {
                return;
            }
            const std::optional<std::string> gf = c.parent(grandfather, Sex::male);
            const std::optional<std::string> gm = c.parent(grandmother, Sex::female);
            FamilyUnion u{Converter::partners(gf, gm), {{*parent, false}}, {}, {}};
            c.children(u, uncles);
            c.out.people.unions.push_back(std::move(u));
        };
    side(father, g.paternalGrandfather, g.paternalGrandmother, g.paternalChildren);
    side(mother, g.maternalGrandfather, g.maternalGrandmother, g.maternalChildren);
    if (c.failed) {
        return std::nullopt;
    }
    return std::move(c.out);
}

} // namespace harzel::statute
