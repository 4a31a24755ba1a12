// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeldFamily.h"

#include "ComparisonRefusals.h"
#include "HeldMarks.h"
#include "harzel/CheckedArithmetic.h"
#include "harzel/Errors.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace harzel::family {
namespace {

using statute::FamilyTree;
using statute::Person;
using statute::Sex;
using statute::Spouse;

// Where the person not yet known stands, found by his path.
struct Marked {
    std::string path;
    std::string key;
    std::string name;
    bool spouse = false;
    bool unborn = false;
    std::optional<UncertainPlace> place; // the child in the womb's
};

void markedIn(const std::vector<Person>& persons, std::optional<UncertainPlace> place,
              std::vector<Marked>& out, int maleGenerations);

void markedOne(const Person& person, std::optional<UncertainPlace> place, std::vector<Marked>& out,
               int maleGenerations) {
    if (person.unborn || person.missing) {
        out.push_back({person.path, person.key(), person.name, false, person.unborn,
                       person.unborn ? place : std::nullopt});
    }
    // A son's child, and a son's son's child, stand in the classes of the
    // male line; every other descendant does not.
    std::optional<UncertainPlace> below;
    if (maleGenerations == 0 && person.sex == Sex::male) {
        below = UncertainPlace::sonsChild;
    } else if (maleGenerations == 1 && person.sex == Sex::male) {
        below = UncertainPlace::sonsSonsChild;
    }
    markedIn(person.children, below, out, person.sex == Sex::male ? maleGenerations + 1 : 9);
}

void markedIn(const std::vector<Person>& persons, std::optional<UncertainPlace> place,
              std::vector<Marked>& out, int maleGenerations) {
    for (const Person& person : persons) {
        markedOne(person, place, out, maleGenerations);
    }
}

void markedAncestor(const std::optional<Person>& person, std::optional<UncertainPlace> childPlace,
                    std::vector<Marked>& out) {
    if (!person) {
        return;
    }
    if (person->unborn || person->missing) {
        out.push_back({person->path, person->key(), person->name, false, person->unborn, {}});
    }
    markedIn(person->children, childPlace, out, 9);
}

// Every person of the tree marked unborn or missing, in tree order.
std::vector<Marked> markedPersons(const FamilyTree& tree) {
    std::vector<Marked> out;
    for (const Spouse& spouse : tree.spouses) {
        if (spouse.missing) {
            out.push_back({spouse.path, spouse.key(), spouse.name, true, false, {}});
        }
    }
    markedIn(tree.children, UncertainPlace::child, out, 0);
    markedAncestor(tree.father, UncertainPlace::paternalSibling, out);
    markedAncestor(tree.mother, UncertainPlace::maternalSibling, out);
    markedIn(tree.siblings, UncertainPlace::fullSibling, out, 9);
    const statute::Grandparents& g = tree.grandparents;
    markedAncestor(g.paternalGrandfather, std::nullopt, out);
    markedAncestor(g.paternalGrandmother, std::nullopt, out);
    markedIn(g.paternalChildren, std::nullopt, out, 9);
    markedAncestor(g.maternalGrandfather, std::nullopt, out);
    markedAncestor(g.maternalGrandmother, std::nullopt, out);
    markedIn(g.maternalChildren, std::nullopt, out, 9);
    return out;
}

// The person at `path`, to be changed for one outcome.
template <typename F> bool changeAt(std::vector<Person>& persons, const std::string& path, F&& f);

template <typename F> bool changeOne(Person& person, const std::string& path, F&& f) {
    if (person.path == path) {
        f(person);
        return true;
    }
    return changeAt(person.children, path, f);
}

template <typename F> bool changeAt(std::vector<Person>& persons, const std::string& path, F&& f) {
    return std::any_of(persons.begin(), persons.end(),
                       [&](Person& person) { return changeOne(person, path, f); });
}

template <typename F> void changeInTree(FamilyTree& tree, const std::string& path, F&& f) {
    const auto optional = [&](std::optional<Person>& person) {
        return person && changeOne(*person, path, f);
    };
    statute::Grandparents& g = tree.grandparents;
    (void)(changeAt(tree.children, path, f) || optional(tree.father) || optional(tree.mother) ||
           changeAt(tree.siblings, path, f) || optional(g.paternalGrandfather) ||
           optional(g.paternalGrandmother) || changeAt(g.paternalChildren, path, f) ||
           optional(g.maternalGrandfather) || optional(g.maternalGrandmother) ||
           changeAt(g.maternalChildren, path, f));
}

struct OutcomeTree {
    OutcomeKind kind;
    FamilyTree tree;
};

// The tree of each outcome: the person not yet known born a son, a
// daughter, or dead; alive or dead.
std::vector<OutcomeTree> outcomeTrees(const FamilyTree& tree, const Marked& marked) {
    std::vector<OutcomeTree> out;
    const auto with = [&](OutcomeKind kind, bool alive, Sex sex) {
        FamilyTree changed = tree;
        if (marked.spouse) {
            for (Spouse& spouse : changed.spouses) {
                if (spouse.path == marked.path) {
                    spouse.missing = false;
                    spouse.alive = alive;
                }
            }
        } else {
            changeInTree(changed, marked.path, [&](Person& person) {
                person.unborn = false;
                person.missing = false;
                person.alive = alive;
                if (sex != Sex::unknown) {
                    person.sex = sex;
                }
            });
        }
        out.push_back({kind, std::move(changed)});
    };
    if (marked.unborn) {
        with(OutcomeKind::bornSon, true, Sex::male);
        with(OutcomeKind::bornDaughter, true, Sex::female);
        // Stillborn: he never was; a sex keeps the counting from asking.
        with(OutcomeKind::stillborn, false, Sex::male);
    } else {
        with(OutcomeKind::alive, true, Sex::unknown);
        with(OutcomeKind::dead, false, Sex::unknown);
    }
    return out;
}

ComparisonRefusal refusedWith(std::string message) {
    return treeRefusal(statute::FamilyRefusal{statute::FamilyFault::badInput, std::move(message)});
}

std::int64_t checkedProduct(std::int64_t a, std::int64_t b) {
    if (const std::optional<std::int64_t> product = numbers::product(a, b)) {
        return *product;
    }
    throw CountsTooLargeError();
}

// The Hanafi side held: a share for each person who takes in any outcome.
HeldDivision heldHanafi(const Marked& marked, const std::vector<HeldFamilyOutcome>& outcomes,
                        int missingClass) {
    HeldDivision held;
    held.heir.kind = marked.unborn ? UncertainKind::unborn : UncertainKind::missing;
    held.heir.place = marked.place.value_or(UncertainPlace::child);
    held.heir.missingClass = missingClass;
    held.heir.personKey = marked.key;
    held.heir.personName = marked.name;
    std::int64_t denominator = 1;
    for (const HeldFamilyOutcome& outcome : outcomes) {
        const std::int64_t d = outcome.comparison.hanafi.division.denominator;
        denominator = checkedProduct(denominator / std::gcd(denominator, d), d);
    }
    held.denominator = denominator;
    std::vector<HeldShare> shares;
    HeldShare unknown;
    unknown.uncertain = true;
    unknown.count = 1;
    unknown.personKey = marked.key;
    unknown.byOutcome.assign(outcomes.size(), 0);
    bool unknownTakes = false;
    for (std::size_t o = 0; o < outcomes.size(); ++o) {
        const FamilyComparison& comparison = outcomes[o].comparison;
        HeldOutcome outcome;
        outcome.kind = outcomes[o].kind;
        outcome.division = comparison.hanafi.division;
        outcome.explanation = comparison.hanafi.explanation;
        outcome.scale = denominator / outcome.division.denominator;
        held.outcomes.push_back(std::move(outcome));
        for (const ComparedPerson& person : comparison.persons) {
            if (person.hanafi.isZero()) {
                continue;
            }
            if (!person.hanafi.fits() || denominator % person.hanafi.denominator() != 0) {
                throw CountsTooLargeError();
            }
            const std::int64_t share = checkedProduct(person.hanafi.numerator(),
                                                      denominator / person.hanafi.denominator());
            if (person.key == marked.key) {
                unknown.byOutcome[o] = share;
                unknownTakes = true;
                continue;
            }
            auto found = std::find_if(shares.begin(), shares.end(), [&](const HeldShare& s) {
                return s.personKey == person.key;
            });
            if (found == shares.end()) {
                HeldShare added;
                added.personKey = person.key;
                added.personLabel = person.label;
                added.count = 1;
                added.byOutcome.assign(outcomes.size(), 0);
                shares.push_back(std::move(added));
                found = shares.end() - 1;
            }
            found->byOutcome[o] = share;
        }
    }
    if (unknownTakes) {
        shares.push_back(std::move(unknown));
    }
    held.shares = std::move(shares);
    payNow(held);
    return held;
}

// The class the missing person is counted in when he is alive, for the
// result's heading; -1 when he stands beyond the classes.
int missingClassOf(const HeldFamilyOutcome& alive, const std::string& key) {
    for (const statute::HanafiPlace& place : alive.comparison.hanafi.family.places) {
        if (place.key == key && place.entryClass >= 0) {
            return place.entryClass;
        }
    }
    return -1;
}

} // namespace

bool hasUncertainHeir(const statute::FamilyTree& tree) {
    return !markedPersons(tree).empty();
}

std::optional<ComparisonRefusal> heldNotCompared(const statute::FamilyTree& tree) {
    const std::vector<Marked> marked = markedPersons(tree);
    if (marked.empty()) {
        return std::nullopt;
    }
    const Marked& first = marked.front();
    return refusedWith(statute::personLabel(first.name, first.key) +
                       (first.unborn ? " ana rahmindeki çocuk" : " mefkûd") +
                       " olarak işaretli: bu aile her ihtimal için ayrı taksim edilip "
                       "bekletilir, tek bir taksimle karşılaştırılmaz");
}

std::vector<std::string> heldStatuteNotes(UncertainKind kind) {
    if (kind == UncertainKind::unborn) {
        return {"Türk Medeni Kanunu: \"Mirasın açıldığı tarihte, mirasçı olabilecek bir cenin "
                "varsa paylaşma doğumuna kadar ertelenir\" (TMK 643/1); cenin, sağ doğmak "
                "koşuluyla mirasçı olur (TMK 28/2, 582): Kanun'a göre taksim doğumdan önce "
                "yapılmaz, her ihtimalin taksimi ayrıca gösterilir",
                "\"Ana muhtaç ise, doğuma kadar geçim giderlerinin terekeden sağlanmasını "
                "isteyebilir\" (TMK 643/2)"};
    }
    return {"Türk Medeni Kanunu: \"Ortada bulunmayan ve mirasın açıldığı anda sağ olup "
            "olmadığı ispat edilemeyen mirasçının miras payı resmen yönetilir\" (TMK 586/1): "
            "Kanun'a göre taksim onu mirasçı sayarak yapılır, onun payı ayrılıp resmen yönetilir",
            "Onun sağ olmaması hâlinde payı kendilerine kalacak olanlar, gaipliğine karar "
            "verilmesini ve payın kendilerine teslimini isteyebilirler (TMK 586/2, 32-35); payı on "
            "yıl resmen yönetilirse Hazinenin istemiyle gaipliğine karar verilir (TMK 588)"};
}

Refusable<HeldFamily> divideHeldFamily(const statute::FamilyTree& tree,
                                       const std::optional<EstateFigures>& figures) {
    const std::vector<Marked> marked = markedPersons(tree);
    if (marked.empty()) {
        return refusedWith("Ailede ana rahmindeki çocuk ya da mefkûd olarak işaretli kimse yok");
    }
    if (marked.size() > 1) {
        std::string names;
        for (const Marked& m : marked) {
            names += (names.empty() ? "" : ", ") + statute::personLabel(m.name, m.key);
        }
        return refusedWith("Bir ailede henüz bilinmeyen (ana rahmindeki ya da mefkûd) yalnız bir "
                           "mirasçı hesaplanabilir; işaretli olanlar: " +
                           names);
    }
    const Marked& heir = marked.front();
    const std::string label = statute::personLabel(heir.name, heir.key);
    if (heir.unborn && !heir.place) {
        return refusedWith(label + ": ana rahmindeki çocuk ölenin çocuğu, oğlunun (oğlunun "
                                   "oğlunun) çocuğu ya da kardeşi olabilir");
    }
    if (hasLaterDeaths(tree)) {
        return refusedWith(label + ": henüz bilinmeyen mirasçı, paylaştırmadan önce ölen bir "
                                   "mirasçıyla birlikte hesaplanmaz");
    }
    HeldFamily held;
    for (OutcomeTree& outcome : outcomeTrees(tree, heir)) {
        Refusable<FamilyComparison> compared = divideByBothLaws(outcome.tree, figures);
        if (!compared) {
            return compared.refusal();
        }
        held.outcomes.push_back({outcome.kind, std::move(compared.value())});
    }
    try {
        held.hanafi = heldHanafi(heir, held.outcomes,
                                 heir.unborn ? -1 : missingClassOf(held.outcomes[0], heir.key));
    } catch (const CalculationError&) { // shares past 64 bits over the common denominator
        return treeRefusal(statute::familyRefusal(statute::FamilyFault::tooLarge));
    }
    if (figures) {
        held.amounts = settleHeldDivision(*figures, held.hanafi);
        held.deductionsGiven = figures->funeral > 0 || figures->debts > 0 || figures->bequest > 0;
    }
    if (heir.unborn) {
        held.statutory.postponed = true;
    } else if (!held.outcomes[0].comparison.statutoryRefusal) {
        // His legal share with him counted alive: the part managed for him.
        held.statutory.held = Fraction();
        for (const ComparedPerson& person : held.outcomes[0].comparison.persons) {
            if (person.key == heir.key) {
                held.statutory.held = person.statutory;
            }
        }
    }
    held.notes = heldDivisionNotes(held.hanafi);
    const std::vector<std::string> code = heldStatuteNotes(held.hanafi.heir.kind);
    held.notes.insert(held.notes.end(), code.begin(), code.end());
    return held;
}

} // namespace harzel::family
