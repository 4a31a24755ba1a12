// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyAround.h"

#include "GedcomFaults.h"
#include "GedcomText.h"
#include "KinshipLinks.h"
#include "PlacementTexts.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace harzel::genealogy {
namespace {

using statute::FamilyTree;
using statute::Person;
using statute::Spouse;

// A person met again through another line (cousins who married) stands in
// the tree once for each line. A file where that happens generation after
// generation would write the same persons a number of times that doubles
// with each; past this many repeats the tree is refused. The persons met
// once are bounded by the file.
constexpr std::size_t repeatBudget = 20000;
// A child born this many days after the death may have been conceived
// before it (TMK 285 presumes so up to 300 days); one born later was not.
constexpr int longestPregnancy = 300;
// Generations below one person, deep enough for any family a court divides.
constexpr int deepestGeneration = 64;
// Genealogy programs' "probably alive" rule: nobody lives past 110, and no
// child is born to a parent born 150 years before.
constexpr int longestLife = 110;
constexpr int longestLifeOfAChild = 150;

std::string shownName(const GedcomPerson& person) {
    return person.name.empty() ? person.xref : person.name;
}

// The date of his birth, where the file gives one.
std::optional<GedcomDate> birthDate(const GedcomPerson& person) {
    std::optional<GedcomEvent> birth = person.birth();
    return birth ? std::move(birth->date) : std::nullopt;
}

// The persons among whom the deceased's parents' children (or his
// grandparents') are sorted: the partners of a parent's families.
struct Parents {
    Parent father;
    Parent mother;
};

class Placer {
public:
    Placer(const Gedcom& gedcom, const GedcomPerson& deceased)
        : gedcom_(gedcom), deceased_(deceased) {}

    GedcomResult<PlacedFamily> place() {
        FamilyTree& tree = result_.tree;
        tree.sex = deceased_.sex;
        if (tree.sex == statute::Sex::unknown) {
            note(deceased_, texts::sexUnknown, PersonQuestion::sexMissing);
        }
        readDeathDate();
        placed_.insert(deceased_.xref);
        implied_.insert(deceased_.xref);
        placeSpouses();
        std::vector<std::string> line = {};
        tree.children = descendants(deceased_, line, 0);

        const Parents parents = parentsOf(deceased_);
        implied_.insert(parents.father.key);
        implied_.insert(parents.mother.key);
        tree.father = ancestor(parents.father.person);
        tree.mother = ancestor(parents.mother.person);
        noteMissing(deceased_, parents);
        sortChildren(parents, tree.siblings, tree.father, tree.mother);

        statute::Grandparents& grandparents = tree.grandparents;
        if (parents.father.person != nullptr) {
            placeGrandparents(*parents.father.person, grandparents.paternalGrandfather,
                              grandparents.paternalGrandmother, grandparents.paternalChildren);
        }
        if (parents.mother.person != nullptr) {
            placeGrandparents(*parents.mother.person, grandparents.maternalGrandfather,
                              grandparents.maternalGrandmother, grandparents.maternalChildren);
        }
        if (overBudget_) {
            return gedcomFault(GedcomFaultKind::tooLarge, 0, std::to_string(repeatBudget));
        }
        listUnplaced();
        return std::move(result_);
    }

private:
    void readDeathDate() {
        const std::optional<GedcomEvent> death = deceased_.death();
        if (!death) {
            note(deceased_, texts::deceasedAlive);
            return;
        }
        deathDate_ = death->date;
        if (deathDate_ && deathDate_->exact()) {
            result_.tree.deathDate =
                statute::DeathDate{deathDate_->year, deathDate_->month, deathDate_->day};
        } else {
            note(deceased_, texts::deceasedUndated);
        }
    }

    // Whether the note is new: each is given once.
    bool note(const GedcomPerson& person, std::string note,
              PersonQuestion question = PersonQuestion::none) {
        if (!noted_.insert(person.xref + '\n' + note).second) {
            return false;
        }
        result_.notes.push_back({person.xref, person.name, std::move(note), question});
        return true;
    }
    void note(const GedcomPerson& person, std::string_view text,
              PersonQuestion question = PersonQuestion::none) {
        note(person, std::string(text), question);
    }

    void remember(std::string_view xref, std::string_view why) {
        whyNot_.emplace(std::string(xref), std::string(why));
    }

    // Alive at the death: no death in the file, or one surely after his.
    // A death the file does not date, or whose order is not known, counts as
    // before (TMK 28: the heir must be shown to have survived).
    bool aliveAtDeath(const GedcomPerson& person) {
        const std::optional<GedcomEvent> death = person.death();
        if (!death) {
            return !probablyDead(person);
        }
        if (!death->date) {
            note(person, texts::deathUndated);
            return false;
        }
        const GedcomDate& died = *death->date;
        if (deathDate_ && surelyAfter(died, *deathDate_)) {
            note(person, texts::laterDeath);
            return true;
        }
        if (deathDate_ && surelyNotAfter(died, *deathDate_)) {
            return false;
        }
        if (note(person, filled(texts::orderUnknown, died.text), PersonQuestion::orderUnknown) &&
            deathDate_) {
            result_.notes.back().died = died.text;
            result_.notes.back().deceasedDied = deathDate_->text;
        }
        return false;
    }

    // A person the file records no death of, who cannot have lived to the
    // deceased's death: born more than 110 years before it, or his father
    // or mother more than 150. Counted as dead before him, with a note, as
    // genealogy programs count him.
    bool probablyDead(const GedcomPerson& person) {
        if (!deathDate_) {
            return false;
        }
        if (const std::optional<GedcomDate> born = birthDate(person);
            born && surelyYearsBefore(*born, *deathDate_, longestLife)) {
            note(person, filled(texts::probablyDead, born->text), PersonQuestion::probablyDead);
            return true;
        }
        for (const Role role : {Role::father, Role::mother}) {
            const GedcomPerson* parent = birthParent(gedcom_, person, role).person;
            if (parent == nullptr) {
                continue;
            }
            if (const std::optional<GedcomDate> born = birthDate(*parent);
                born && surelyYearsBefore(*born, *deathDate_, longestLifeOfAChild)) {
                note(person,
                     filled(texts::probablyDeadByParent,
                            shownName(*parent) + " (" + born->text + ")"),
                     PersonQuestion::probablyDeadByParent);
                return true;
            }
        }
        return false;
    }

    // Whether one more entry of the person may be written.
    bool spend(const std::string& xref) {
        if (placed_.contains(xref) && ++repeats_ > repeatBudget) {
            overBudget_ = true;
        }
        return !overBudget_;
    }

    void placeSpouses() {
        for (const std::string& xref : deceased_.spouseIn) {
            const GedcomFamily* family = gedcom_.family(xref);
            if (family == nullptr) {
                continue;
            }
            const std::string& partnerXref =
                family->husband == deceased_.xref ? family->wife : family->husband;
            const GedcomPerson* partner = gedcom_.person(partnerXref);
            if (partner == nullptr || partner->xref == deceased_.xref) {
                continue;
            }
            if (family->divorced) {
                remember(partner->xref, texts::divorced);
                continue;
            }
            auto& spouses = result_.tree.spouses;
            if (std::any_of(spouses.begin(), spouses.end(),
                            [&](const Spouse& spouse) { return spouse.id == partner->xref; }) ||
                !spend(partner->xref)) {
                continue;
            }
            Spouse spouse;
            spouse.alive = aliveAtDeath(*partner);
            spouse.id = partner->xref;
            spouse.name = partner->name;
            spouse.sex = partner->sex;
            spouses.push_back(std::move(spouse));
            placed_.insert(partner->xref);
        }
    }

    Person relative(const GedcomPerson& person, Pedigree pedigree, std::vector<std::string>& line,
                    int depth) {
        Person entry;
        entry.alive = aliveAtDeath(person);
        entry.id = person.xref;
        entry.name = person.name;
        entry.sex = person.sex;
        entry.adopted = pedigree == Pedigree::adopted;
        if (const std::optional<GedcomDate> date = birthDate(person); deathDate_ && date) {
            const GedcomDate& born = *date;
            if (surelyAfter(born, *deathDate_)) {
                note(person, filled(texts::bornSoonAfter, born.text));
            } else if ((born.earliest || born.latest) &&
                       !surelyWithin(born, *deathDate_, longestPregnancy)) {
                note(person, filled(texts::birthUnknown, born.text));
            }
        }
        placed_.insert(person.xref);
        entry.children = descendants(person, line, depth + 1);
        return entry;
    }

    // The person's children by birth or adoption in each of his families,
    // each with his own; a stepchild or foster child is listed with why.
    std::vector<Person> descendants(const GedcomPerson& person, std::vector<std::string>& line,
                                    int depth) {
        std::vector<Person> children;
        line.push_back(person.xref);
        for (const std::string& xref : person.spouseIn) {
            const GedcomFamily* family = gedcom_.family(xref);
            if (family == nullptr) {
                continue;
            }
            const Role role = family->husband == person.xref ? Role::father : Role::mother;
            for (const std::string& childXref : family->children) {
                const GedcomPerson* child = gedcom_.person(childXref);
                if (child == nullptr || isListed(children, childXref)) {
                    continue;
                }
                const Pedigree pedigree = pedigreeIn(*child, xref, role);
                if (std::find(line.begin(), line.end(), childXref) != line.end() ||
                    implied_.contains(childXref)) {
                    // A file that makes a person his own descendant is cut
                    // where the circle closes: he already stands above. The
                    // deceased and his parents stand where the tree implies
                    // them, never as somebody's child.
                } else if (pedigree == Pedigree::foster || pedigree == Pedigree::step) {
                    remember(childXref,
                             pedigree == Pedigree::foster ? texts::fosterChild : texts::stepChild);
                } else if (bornTooLate(*child)) {
                    // Listed with why; so are those born of him.
                } else if (depth >= deepestGeneration) {
                    remember(childXref, texts::tooDeep);
                } else if (spend(childXref)) {
                    const bool placedBefore = placed_.contains(childXref);
                    Person entry = relative(*child, pedigree, line, depth);
                    if (kept(entry, *child, placedBefore)) {
                        children.push_back(std::move(entry));
                    }
                }
            }
        }
        line.pop_back();
        return children;
    }

    // A relative whose sex the file does not give matters only where he
    // can take or pass on a share: one who died before the deceased and
    // left no descendant does neither under either law, and is left out
    // rather than block the division; one who matters is named, to be
    // entered.
    // `placedBefore`: he stands in the tree elsewhere already (a spouse
    // who is also a child), and stays there.
    bool kept(const Person& entry, const GedcomPerson& person, bool placedBefore) {
        if (entry.sex != statute::Sex::unknown) {
            return true;
        }
        if (!entry.alive && entry.children.empty()) {
            if (!placedBefore) {
                placed_.erase(person.xref);
                remember(person.xref, texts::sexlessWithoutShare);
            }
            return false;
        }
        note(person, texts::sexUnknown, PersonQuestion::sexMissing);
        return true;
    }

    // Born too long after the death to have been conceived before it, or
    // born dead: no heir, nor are his descendants; listed with why.
    bool bornTooLate(const GedcomPerson& person) {
        if (person.stillborn) {
            remember(person.xref, texts::stillborn);
            return true;
        }
        const std::optional<GedcomDate> born = birthDate(person);
        if (!deathDate_ || !born || !surelyAfter(*born, *deathDate_, longestPregnancy)) {
            return false;
        }
        remember(person.xref, filled(texts::bornLongAfter, born->text));
        return true;
    }

    static bool isListed(const std::vector<Person>& persons, std::string_view xref) {
        return std::any_of(persons.begin(), persons.end(),
                           [&](const Person& person) { return person.id == xref; });
    }

    // The father and mother by birth; adoptive, foster and step parents
    // and a second pair of birth parents are listed with why.
    Parents parentsOf(const GedcomPerson& child) {
        Parents parents{birthParent(gedcom_, child, Role::father),
                        birthParent(gedcom_, child, Role::mother)};
        // A file that makes somebody his own ancestor (the deceased his own
        // father, a father his own grandfather) gives no parent there.
        for (Parent* parent : {&parents.father, &parents.mother}) {
            if (parent->person != nullptr && implied_.contains(parent->person->xref)) {
                *parent = Parent{};
            }
        }
        for (const ChildLink& link : child.childOf) {
            const GedcomFamily* family = gedcom_.family(link.family);
            if (family == nullptr) {
                continue;
            }
            sayWhyNotParent(family->husband, link.father, parents.father.key, Role::father,
                            *family);
            sayWhyNotParent(family->wife, link.mother, parents.mother.key, Role::mother, *family);
        }
        return parents;
    }

    void sayWhyNotParent(const std::string& partner, Pedigree pedigree, const std::string& key,
                         Role role, const GedcomFamily& family) {
        if (partner.empty() || parentKey(family, role) == key) {
            return;
        }
        switch (pedigree) {
        case Pedigree::birth:
            remember(partner, texts::secondParents);
            break;
        case Pedigree::adopted:
            remember(partner, texts::adoptive);
            break;
        case Pedigree::foster:
            remember(partner, texts::fosterParent);
            break;
        case Pedigree::step:
            remember(partner, texts::stepParent);
            break;
        }
    }

    // A parent or grandparent, with no children yet: those by another
    // partner are sorted in by sortChildren.
    std::optional<Person> ancestor(const GedcomPerson* person) {
        if (person == nullptr || !spend(person->xref)) {
            return std::nullopt;
        }
        Person entry;
        entry.alive = aliveAtDeath(*person);
        entry.id = person->xref;
        entry.name = person->name;
        entry.sex = person->sex;
        placed_.insert(person->xref);
        return entry;
    }

    void noteMissing(const GedcomPerson& child, const Parents& parents) {
        if (parents.father.person == nullptr) {
            note(child, texts::fatherMissing);
        }
        if (parents.mother.person == nullptr) {
            note(child, texts::motherMissing);
        }
    }

    // Every child of the parents' families but the implied ones: of both
    // into `both`, of one alone into that one's children. Birth comes first:
    // a half brother by birth whom the other parent adopted is still a half
    // brother.
    void sortChildren(const Parents& parents, std::vector<Person>& both,
                      std::optional<Person>& father, std::optional<Person>& mother) {
        for (const std::string& xref : childrenOf(parents)) {
            const GedcomPerson* child = gedcom_.person(xref);
            if (child == nullptr || implied_.contains(xref) || bornTooLate(*child)) {
                continue;
            }
            const auto byFather = relationTo(gedcom_, *child, parents.father.key, Role::father);
            const auto byMother = relationTo(gedcom_, *child, parents.mother.key, Role::mother);
            auto is = [](const std::optional<Pedigree>& relation, Pedigree pedigree) {
                return relation && *relation == pedigree;
            };
            std::vector<Person>* list = nullptr;
            Pedigree pedigree = Pedigree::birth;
            if (is(byFather, Pedigree::birth) && is(byMother, Pedigree::birth)) {
                list = &both;
            } else if (is(byFather, Pedigree::birth) || is(byMother, Pedigree::birth)) {
                std::optional<Person>& parent = is(byFather, Pedigree::birth) ? father : mother;
                list = parent ? &parent->children : nullptr;
            } else if (is(byFather, Pedigree::adopted) || is(byMother, Pedigree::adopted)) {
                pedigree = Pedigree::adopted;
                const bool byBoth =
                    is(byFather, Pedigree::adopted) && is(byMother, Pedigree::adopted);
                std::optional<Person>& parent = is(byFather, Pedigree::adopted) ? father : mother;
                list = byBoth ? &both : parent ? &parent->children : nullptr;
            } else {
                const bool foster =
                    is(byFather, Pedigree::foster) || is(byMother, Pedigree::foster);
                remember(xref, foster ? texts::fosterChild : texts::stepChild);
                continue;
            }
            if (list == nullptr) {
                remember(xref, texts::childOfMissingParent);
                continue;
            }
            if (isListed(*list, xref) || !spend(xref)) {
                continue;
            }
            std::vector<std::string> line;
            const bool placedBefore = placed_.contains(xref);
            Person entry = relative(*child, pedigree, line, 0);
            if (kept(entry, *child, placedBefore)) {
                list->push_back(std::move(entry));
            }
        }
    }

    // The children of every family of the father and of the mother, in
    // the file's order, each once.
    std::vector<std::string> childrenOf(const Parents& parents) {
        std::vector<std::string> children;
        auto add = [&](const GedcomFamily& family) {
            for (const std::string& xref : family.children) {
                if (std::find(children.begin(), children.end(), xref) == children.end()) {
                    children.push_back(xref);
                }
            }
        };
        for (const Parent* parent : {&parents.father, &parents.mother}) {
            if (parent->person != nullptr) {
                for (const std::string& xref : parent->person->spouseIn) {
                    if (const GedcomFamily* family = gedcom_.family(xref)) {
                        add(*family);
                    }
                }
            } else if (const GedcomFamily* family = gedcom_.family(parent->family)) {
                add(*family);
            }
        }
        return children;
    }

    void placeGrandparents(const GedcomPerson& parent, std::optional<Person>& grandfather,
                           std::optional<Person>& grandmother, std::vector<Person>& both) {
        const Parents grandparents = parentsOf(parent);
        grandfather = ancestor(grandparents.father.person);
        grandmother = ancestor(grandparents.mother.person);
        noteMissing(parent, grandparents);
        sortChildren(grandparents, both, grandfather, grandmother);
        for (const Parent* grandparent : {&grandparents.father, &grandparents.mother}) {
            if (grandparent->person == nullptr) {
                continue;
            }
            const Parents above = parentsOf(*grandparent->person);
            for (const Parent* greatGrandparent : {&above.father, &above.mother}) {
                if (greatGrandparent->person != nullptr) {
                    remember(greatGrandparent->person->xref, texts::greatGrandparent);
                }
            }
        }
    }

    // Everybody the tree has no place for, in the file's order, with the
    // first reason met for him, else the nearest that fits.
    void listUnplaced() {
        const std::set<std::string> reached = reachable();
        for (const GedcomPerson& person : gedcom_.persons) {
            if (placed_.contains(person.xref)) {
                continue;
            }
            std::string why;
            if (const auto found = whyNot_.find(person.xref); found != whyNot_.end()) {
                why = found->second;
            } else if (const GedcomPerson* partner = placedPartner(person)) {
                why = filled(texts::inLaw, shownName(*partner));
            } else if (reached.contains(person.xref)) {
                why = texts::distant;
            } else {
                why = texts::unconnected;
            }
            result_.unplaced.push_back({person.xref, person.name, std::move(why)});
        }
    }

    const GedcomPerson* placedPartner(const GedcomPerson& person) const {
        for (const std::string& xref : person.spouseIn) {
            const GedcomFamily* family = gedcom_.family(xref);
            if (family == nullptr) {
                continue;
            }
            const std::string& other =
                family->husband == person.xref ? family->wife : family->husband;
            if (placed_.contains(other)) {
                return gedcom_.person(other);
            }
        }
        return nullptr;
    }

    // Everybody tied to the deceased by any chain of families.
    std::set<std::string> reachable() const {
        std::set<std::string> reached = {deceased_.xref};
        std::deque<const GedcomPerson*> waiting = {&deceased_};
        std::set<std::string> familiesSeen;
        while (!waiting.empty()) {
            const GedcomPerson* person = waiting.front();
            waiting.pop_front();
            std::vector<std::string> families = person->spouseIn;
            for (const ChildLink& link : person->childOf) {
                families.push_back(link.family);
            }
            for (const std::string& xref : families) {
                const GedcomFamily* family = gedcom_.family(xref);
                if (family == nullptr || !familiesSeen.insert(xref).second) {
                    continue;
                }
                std::vector<std::string> members = family->children;
                members.push_back(family->husband);
                members.push_back(family->wife);
                for (const std::string& member : members) {
                    const GedcomPerson* next = gedcom_.person(member);
                    if (next != nullptr && reached.insert(member).second) {
                        waiting.push_back(next);
                    }
                }
            }
        }
        return reached;
    }

    const Gedcom& gedcom_;
    const GedcomPerson& deceased_;
    std::optional<GedcomDate> deathDate_;
    PlacedFamily result_;
    std::set<std::string> placed_;
    std::set<std::string> implied_; // never anybody's child in the tree
    std::map<std::string, std::string> whyNot_;
    std::set<std::string> noted_;
    std::size_t repeats_ = 0;
    bool overBudget_ = false;
};

} // namespace

GedcomResult<PlacedFamily> familyAround(const Gedcom& gedcom, std::string_view deceasedXref) {
    const GedcomPerson* deceased = gedcom.person(deceasedXref);
    if (deceased == nullptr) {
        return gedcomFault(GedcomFaultKind::unknownPerson, 0, deceasedXref);
    }
    return Placer(gedcom, *deceased).place();
}

} // namespace harzel::genealogy
