// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeldFamily.h"

#include "ComparisonRefusals.h"
#include "HeldMarks.h"
#include "harzel/CheckedArithmetic.h"
#include "harzel/Errors.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <type_traits>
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
    statute::HermaphroditeMark hermaphrodite = statute::HermaphroditeMark::none;
    std::optional<UncertainPlace> place; // the child in the womb's, the hermaphrodite's
    bool laterDeath = false;             // he himself carries a later death

    bool isHermaphrodite() const { return hermaphrodite != statute::HermaphroditeMark::none; }
};

bool markedPerson(const Person& person) {
    return person.unborn || person.missing ||
           person.hermaphrodite != statute::HermaphroditeMark::none;
}

Marked markOf(const Person& person, std::optional<UncertainPlace> place) {
    return {person.path,
            person.key(),
            person.name,
            false,
            person.unborn,
            person.hermaphrodite,
            person.missing ? std::nullopt : place,
            !person.laterDeath.empty()};
}

void markedIn(const std::vector<Person>& persons, std::optional<UncertainPlace> place,
              std::vector<Marked>& out, int maleGenerations,
              std::optional<UncertainPlace> brothersChildren = std::nullopt);

void markedOne(const Person& person, std::optional<UncertainPlace> place, std::vector<Marked>& out,
               int maleGenerations, std::optional<UncertainPlace> brothersChildren) {
    if (markedPerson(person)) {
        out.push_back(markOf(person, place));
    }
    // A son's child, and a son's son's child, stand in the classes of the
    // male line; a brother's child (a hermaphrodite only) beside the uncle;
    // every other descendant does not.
    std::optional<UncertainPlace> below;
    if (maleGenerations == 0 && person.sex == Sex::male) {
        below = UncertainPlace::sonsChild;
    } else if (maleGenerations == 1 && person.sex == Sex::male) {
        below = UncertainPlace::sonsSonsChild;
    } else if (brothersChildren && person.sex == Sex::male) {
        below = brothersChildren;
    }
    markedIn(person.children, below, out, person.sex == Sex::male ? maleGenerations + 1 : 9);
}

void markedIn(const std::vector<Person>& persons, std::optional<UncertainPlace> place,
              std::vector<Marked>& out, int maleGenerations,
              std::optional<UncertainPlace> brothersChildren) {
    for (const Person& person : persons) {
        markedOne(person, place, out, maleGenerations, brothersChildren);
    }
}

void markedAncestor(const std::optional<Person>& person, std::optional<UncertainPlace> childPlace,
                    std::vector<Marked>& out,
                    std::optional<UncertainPlace> brothersChildren = std::nullopt) {
    if (!person) {
        return;
    }
    if (markedPerson(*person)) {
        out.push_back(markOf(*person, std::nullopt));
    }
    markedIn(person->children, childPlace, out, 9, brothersChildren);
}

// Every person of the tree marked unborn or missing, in tree order.
std::vector<Marked> markedPersons(const FamilyTree& tree) {
    std::vector<Marked> out;
    for (const Spouse& spouse : tree.spouses) {
        if (spouse.missing) {
            out.push_back({spouse.path, spouse.key(), spouse.name, true, false,
                           statute::HermaphroditeMark::none, std::nullopt,
                           !spouse.laterDeath.empty()});
        }
    }
    markedIn(tree.children, UncertainPlace::child, out, 0);
    markedAncestor(tree.father, UncertainPlace::paternalSibling, out,
                   UncertainPlace::paternalBrothersChild);
    markedAncestor(tree.mother, UncertainPlace::maternalSibling, out);
    markedIn(tree.siblings, UncertainPlace::fullSibling, out, 9, UncertainPlace::fullBrothersChild);
    const statute::Grandparents& g = tree.grandparents;
    markedAncestor(g.paternalGrandfather, std::nullopt, out);
    markedAncestor(g.paternalGrandmother, std::nullopt, out);
    markedIn(g.paternalChildren, std::nullopt, out, 9);
    markedAncestor(g.maternalGrandfather, std::nullopt, out);
    markedAncestor(g.maternalGrandmother, std::nullopt, out);
    markedIn(g.maternalChildren, std::nullopt, out, 9);
    return out;
}

// Every person and spouse of the tree and of each later deceased's own tree,
// with whether he stands in a later one: f(person, later).
template <typename T, typename F> void eachPerson(T& tree, F& f, bool later);

template <typename V, typename F> void eachPersonIn(V& persons, F& f, bool later) {
    for (auto& person : persons) {
        f(person, later);
        eachPersonIn(person.children, f, later);
        for (auto& own : person.laterDeath) {
            eachPerson(own, f, true);
        }
    }
}

template <typename T, typename F> void eachPerson(T& tree, F& f, bool later) {
    for (auto& spouse : tree.spouses) {
        f(spouse, later);
        for (auto& own : spouse.laterDeath) {
            eachPerson(own, f, true);
        }
    }
    auto& g = tree.grandparents;
    for (auto* list : {&tree.children, &tree.siblings, &g.paternalChildren, &g.maternalChildren}) {
        eachPersonIn(*list, f, later);
    }
    for (auto* ancestor :
         {&tree.father, &tree.mother, &g.paternalGrandfather, &g.paternalGrandmother,
          &g.maternalGrandfather, &g.maternalGrandmother}) {
        if (*ancestor) {
            f(**ancestor, later);
            eachPersonIn((*ancestor)->children, f, later);
            for (auto& own : (*ancestor)->laterDeath) {
                eachPerson(own, f, true);
            }
        }
    }
}

// One marked in a later deceased's own tree who is not the first tree's
// heir not yet known (`key`): his label.
std::optional<std::string> markedOnlyLater(const FamilyTree& tree, const std::string& key) {
    std::optional<std::string> found;
    const auto look = [&](const auto& person, bool later) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(person)>, Person>) {
            if (later && !found && markedPerson(person) && person.key() != key) {
                found = statute::personLabel(person.name, person.key());
            }
        } else if (later && !found && person.missing && person.key() != key) {
            found = statute::personLabel(person.name, person.key());
        }
    };
    eachPerson(tree, look, false);
    return found;
}

struct OutcomeTree {
    OutcomeKind kind;
    FamilyTree tree;
};

// The tree of each outcome: the person not yet known born a son, a
// daughter, or dead; alive or dead; a male or a female.
std::vector<OutcomeTree> outcomeTrees(const FamilyTree& tree, const Marked& marked) {
    std::vector<OutcomeTree> out;
    // He is the same person in a later deceased's tree (by his id): a child
    // in the womb at the first death is one at the later death too, or born
    // by then, and inherits from him if born alive; the missing person and
    // the hermaphrodite are alive, or of one sex, in every tree at once.
    const auto with = [&](OutcomeKind kind, bool alive, Sex sex) {
        FamilyTree changed = tree;
        const auto change = [&](auto& person, bool) {
            if (person.path != marked.path && person.key() != marked.key) {
                return;
            }
            person.missing = false;
            person.alive = alive;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(person)>, Person>) {
                person.unborn = false;
                person.hermaphrodite = statute::HermaphroditeMark::none;
                if (sex != Sex::unknown) {
                    person.sex = sex;
                }
            }
        };
        eachPerson(changed, change, false);
        out.push_back({kind, std::move(changed)});
    };
    if (marked.isHermaphrodite()) {
        with(OutcomeKind::asMale, true, Sex::male);
        with(OutcomeKind::asFemale, true, Sex::female);
    } else if (marked.unborn) {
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

// A mark in a later deceased's own tree alone is not divided: only the
// first estate's heir not yet known is held, once in every tree.
constexpr std::string_view onlyLater =
    ": henüz bilinmeyen mirasçı olarak yalnız sonra ölen birinin ailesinde işaretli; ilk "
    "ölenin ailesinde işaretli olmayan bir henüz bilinmeyen mirasçı hesaplanmaz (ilk ölenin "
    "ana rahmindeki çocuğu sonra ölenin ailesinde de aynı id ile girilir)";

std::string_view markedAs(const Marked& marked) {
    if (marked.isHermaphrodite()) {
        return "hünsâ";
    }
    return marked.unborn ? "ana rahmindeki çocuk" : "mefkûd";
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

std::int64_t lcm(std::int64_t a, std::int64_t b) {
    return checkedProduct(a / std::gcd(a, b), b);
}

UncertainKind kindOf(const Marked& marked) {
    if (marked.isHermaphrodite()) {
        return UncertainKind::hermaphrodite;
    }
    return marked.unborn ? UncertainKind::unborn : UncertainKind::missing;
}

// The Hanafi side held: a share for each person who takes in any outcome.
// With later deaths a person's share is his whole part of the first estate,
// what the later deceased's heirs took from him included.
HeldDivision heldHanafi(const Marked& marked, const std::vector<HeldFamilyOutcome>& outcomes,
                        int missingClass) {
    HeldDivision held;
    held.heir.kind = kindOf(marked);
    held.heir.place = marked.place.value_or(UncertainPlace::child);
    held.heir.missingClass = missingClass;
    held.heir.view = marked.hermaphrodite == statute::HermaphroditeMark::companions
                         ? HermaphroditeView::companions
                         : HermaphroditeView::abuHanifa;
    held.heir.personKey = marked.key;
    held.heir.personName = marked.name;
    const bool halves = held.heir.kind == UncertainKind::hermaphrodite &&
                        held.heir.view == HermaphroditeView::companions;
    std::int64_t denominator = 1;
    for (const HeldFamilyOutcome& outcome : outcomes) {
        denominator = lcm(denominator, outcome.comparison.hanafi.division.denominator);
        for (const ComparedPerson& person : outcome.comparison.persons) {
            if (!person.hanafi.fits()) {
                throw CountsTooLargeError();
            }
            denominator = lcm(denominator, person.hanafi.denominator());
        }
    }
    // The two companions' halves are taken over twice the denominator.
    held.denominator = halves ? checkedProduct(denominator, 2) : denominator;
    denominator = held.denominator;
    std::vector<HeldShare> shares;
    HeldShare unknown;
    unknown.uncertain = true;
    unknown.count = 1;
    unknown.personKey = marked.key;
    unknown.byOutcome.assign(outcomes.size(), 0);
    // The hermaphrodite's own line decides whom everyone is paid by, so it
    // stands even where he takes nothing in either state.
    bool unknownTakes = held.heir.kind == UncertainKind::hermaphrodite;
    for (std::size_t o = 0; o < outcomes.size(); ++o) {
        const FamilyComparison& comparison = outcomes[o].comparison;
        HeldOutcome outcome;
        outcome.kind = outcomes[o].kind;
        outcome.division = comparison.hanafi.division;
        outcome.explanation = comparison.hanafi.explanation;
        outcome.scale = denominator / outcome.division.denominator / (halves ? 2 : 1);
        held.outcomes.push_back(std::move(outcome));
        for (const ComparedPerson& person : comparison.persons) {
            if (person.hanafi.isZero()) {
                continue;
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

// Whom each outcome's counting left out, and who stays out of its table of
// later deaths: each note once, in the order the outcomes first give it.
std::vector<std::string> familyNotesOf(const std::vector<HeldFamilyOutcome>& outcomes) {
    std::vector<std::string> notes;
    for (const HeldFamilyOutcome& outcome : outcomes) {
        const HanafiSide& hanafi = outcome.comparison.hanafi;
        for (const auto* list : {&hanafi.family.notes, &hanafi.successiveNotes}) {
            for (const std::string& note : *list) {
                if (std::find(notes.begin(), notes.end(), note) == notes.end()) {
                    notes.push_back(note);
                }
            }
        }
    }
    return notes;
}

} // namespace

std::string_view heldLaterDeathsNote() {
    return "Paylaştırmadan önce ölen mirasçının payı her ihtimalde kendi mirasçılarına geçer: "
           "şimdi "
           "verilenler ve her ihtimalin payları, sonraki ölümlerle birlikte her kişinin ilk "
           "terekeden "
           "toplam payıdır; ana rahmindeki çocuk sonra ölenin ölümünde de ana rahminde ya da "
           "doğmuş "
           "olup sağ doğarsa ondan da mirasçı olur (Sirâciyye, haml bâbı; Dürrü'l-Muhtâr)";
}

bool hasUncertainHeir(const statute::FamilyTree& tree) {
    return !markedPersons(tree).empty() || markedOnlyLater(tree, {});
}

std::optional<ComparisonRefusal> heldNotCompared(const statute::FamilyTree& tree) {
    const std::vector<Marked> marked = markedPersons(tree);
    if (marked.empty()) {
        if (const std::optional<std::string> later = markedOnlyLater(tree, {})) {
            return refusedWith(*later + std::string(onlyLater));
        }
        return std::nullopt;
    }
    const Marked& first = marked.front();
    return refusedWith(statute::personLabel(first.name, first.key) + " " +
                       std::string(markedAs(first)) +
                       " olarak işaretli: bu aile her ihtimal için ayrı taksim edilip "
                       "bekletilir, tek bir taksimle karşılaştırılmaz");
}

std::vector<std::string> hermaphroditeStatuteNotes() {
    return {"Türk Medeni Kanunu payı cinsiyete bağlamaz: \"Çocuklar mirasçı olarak eşit paylar "
            "alırlar\" (TMK 495/2); kardeşler ve onların altsoyu da ana ve babanın yerine "
            "cinsiyetine bakılmadan eşit girer (TMK 496): cinsiyeti belirlenemeyen kişinin "
            "Kanun'a göre payı bellidir, taksim bir kez yapılır, bir şey bekletilmez"};
}

std::vector<std::string> heldStatuteNotes(UncertainKind kind) {
    if (kind == UncertainKind::hermaphrodite) {
        return hermaphroditeStatuteNotes();
    }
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
        if (const std::optional<std::string> later = markedOnlyLater(tree, {})) {
            return refusedWith(*later + std::string(onlyLater));
        }
        return refusedWith(
            "Ailede ana rahmindeki çocuk, mefkûd ya da hünsâ olarak işaretli kimse yok");
    }
    if (marked.size() > 1) {
        std::string names;
        for (const Marked& m : marked) {
            names += (names.empty() ? "" : ", ") + statute::personLabel(m.name, m.key);
        }
        return refusedWith("Bir ailede henüz bilinmeyen (ana rahmindeki, mefkûd ya da hünsâ) "
                           "yalnız bir mirasçı hesaplanabilir; işaretli olanlar: " +
                           names);
    }
    const Marked& heir = marked.front();
    const std::string label = statute::personLabel(heir.name, heir.key);
    const bool nephew = heir.place == UncertainPlace::fullBrothersChild ||
                        heir.place == UncertainPlace::paternalBrothersChild;
    if (heir.unborn && (!heir.place || nephew)) {
        return refusedWith(label + ": ana rahmindeki çocuk ölenin çocuğu, oğlunun (oğlunun "
                                   "oğlunun) çocuğu ya da kardeşi olabilir");
    }
    if (heir.isHermaphrodite() && !heir.place) {
        return refusedWith(label + ": hünsâ ölenin çocuğu, oğlunun (oğlunun oğlunun) çocuğu, "
                                   "kardeşi ya da erkek kardeşinin çocuğu olabilir");
    }
    if (heir.laterDeath) {
        return refusedWith(label + ": henüz bilinmeyen mirasçının kendisi paylaştırmadan önce "
                                   "ölmüş olarak girilemez");
    }
    if (const std::optional<std::string> later = markedOnlyLater(tree, heir.key)) {
        return refusedWith(*later + std::string(onlyLater));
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
                                 heir.unborn || heir.isHermaphrodite()
                                     ? -1
                                     : missingClassOf(held.outcomes[0], heir.key));
    } catch (const CalculationError&) { // shares past 64 bits over the common denominator
        return treeRefusal(statute::familyRefusal(statute::FamilyFault::tooLarge));
    }
    if (figures) {
        held.amounts = settleHeldDivision(*figures, held.hanafi);
        held.deductionsGiven = figures->funeral > 0 || figures->debts > 0 || figures->bequest > 0;
    }
    if (heir.isHermaphrodite()) {
        // The Code's shares do not depend on his sex: both states divide
        // alike, and the first stands for the Code's one division.
        held.statutory.divided = true;
    } else if (heir.unborn) {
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
    held.familyNotes = familyNotesOf(held.outcomes);
    held.notes = heldDivisionNotes(held.hanafi);
    if (hasLaterDeaths(tree)) {
        held.notes.emplace_back(heldLaterDeathsNote());
    }
    const std::vector<std::string> code = heldStatuteNotes(held.hanafi.heir.kind);
    held.notes.insert(held.notes.end(), code.begin(), code.end());
    return held;
}

} // namespace harzel::family
