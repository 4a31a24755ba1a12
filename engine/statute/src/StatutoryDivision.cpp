// SPDX-License-Identifier: GPL-3.0-or-later
// The three parentelae one after the other (TMK 495-497), the spouse's
// fraction beside the one called (499) and the State with nobody (501).
#include "harzel/StatutoryDivision.h"

#include "HeirLedger.h"
#include "PeriodNotes.h"
#include "PeriodRules.h"
#include "StatuteNotes.h"
#include "harzel/PlaceWords.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::statute {
namespace {

// One person reached through two lines of the tree takes in each: the
// share of every stock passes to its own descendants (halefiyet, TMK 495/3,
// 496/2, 497/2), and a descendant of two stocks is called by both. The
// doctrine reads it so ("mirasbırakanla birden fazla hısımlık bağı olanlar,
// her hısımlık bağı için ayrı ayrı miras payı alırlar").
constexpr std::string_view twoLinesNote =
    " mirasbırakana birden fazla koldan hısımdır; her kolda ayrı pay alır ve payları toplanır "
    "(TMK 495/3, 496/2, 497/2: halefiyet her kökte ayrı işler).";

// Takes himself, or leaves a descendant by blood who can (an adoptee of
// anyone but the deceased does not count, TMK 500).
bool eligible(const Person& person) {
    return person.takes() ||
           std::any_of(person.children.begin(), person.children.end(),
                       [](const Person& child) { return !child.adopted && eligible(child); });
}

using Stirpes = std::vector<const Person*>;

void addEligible(Stirpes& stirpes, const std::vector<Person>& persons, bool adoptedCount) {
    for (const Person& person : persons) {
        if ((adoptedCount || !person.adopted) && eligible(person)) {
            stirpes.push_back(&person);
        }
    }
}

Stirpes childrenWhoCan(const Person& person) {
    Stirpes stirpes;
    addEligible(stirpes, person.children, false);
    return stirpes;
}

struct ParentSide {
    const Person* parent = nullptr; // when he takes, the half is his alone
    Stirpes stirpes;                // else his descendants who can take
};

struct Branch {
    const Person* grandparent = nullptr;
    Stirpes children; // the common children and his own
};

// Who can take in each parentela, found before anything is credited, since
// the spouse's fraction depends on the parentela called.
struct Callable {
    Stirpes children;
    std::vector<ParentSide> parentSides;
    std::vector<std::vector<Branch>> grandparentSides;
};

Stirpes callableChildren(const FamilyTree& tree) {
    Stirpes children;
    addEligible(children, tree.children, true);
    return children;
}

// TMK 496: a side can take if its parent takes or leaves descendants who can;
// a side with nobody passes to the other (496/3).
std::vector<ParentSide> callableParentSides(const FamilyTree& tree) {
    std::vector<ParentSide> sides;
    for (const std::optional<Person>* parent : {&tree.father, &tree.mother}) {
        ParentSide side;
        if (*parent && (*parent)->takes()) {
            side.parent = &**parent;
        } else {
            addEligible(side.stirpes, tree.siblings, false);
            if (*parent) {
                addEligible(side.stirpes, (*parent)->children, false);
            }
        }
        if (side.parent || !side.stirpes.empty()) {
            sides.push_back(std::move(side));
        }
    }
    return sides;
}

Branch branchOf(const std::optional<Person>& grandparent, const std::vector<Person>& common,
                ThirdBesideSpouse third) {
    Branch branch;
    if (grandparent && grandparent->takes()) {
        branch.grandparent = &*grandparent;
        return branch;
    }
    if (third == ThirdBesideSpouse::grandparentsOnly) {
        // 743 art. 444 as amended by 3678: beside a spouse only the
        // grandparents themselves take; a dead one's part stays on his side.
        return branch;
    }
    const bool withSpouse = third == ThirdBesideSpouse::theirChildren;
    addEligible(branch.children, common, false);
    if (grandparent) {
        addEligible(branch.children, grandparent->children, false);
    }
    if (withSpouse) {
        // Beside a spouse only the grandparents' children inherit (497/5,
        // 499/3): a predeceased uncle's part accrues to his brothers and
        // sisters, not to his children.
        std::erase_if(branch.children, [](const Person* child) { return !child->takes(); });
    }
    return branch;
}

// TMK 497: half to each side, a quarter to each grandparent's branch; an
// empty branch passes to the same side, an empty side to the other.
std::vector<std::vector<Branch>> callableGrandparentSides(const FamilyTree& tree,
                                                          ThirdBesideSpouse withSpouse) {
    const Grandparents& g = tree.grandparents;
    const std::array<std::array<Branch, 2>, 2> all = {{
        {branchOf(g.paternalGrandfather, g.paternalChildren, withSpouse),
         branchOf(g.paternalGrandmother, g.paternalChildren, withSpouse)},
        {branchOf(g.maternalGrandfather, g.maternalChildren, withSpouse),
         branchOf(g.maternalGrandmother, g.maternalChildren, withSpouse)},
    }};
    std::vector<std::vector<Branch>> sides;
    for (const auto& side : all) {
        std::vector<Branch> branches;
        for (const Branch& branch : side) {
            if (branch.grandparent || !branch.children.empty()) {
                branches.push_back(branch);
            }
        }
        if (!branches.empty()) {
            sides.push_back(std::move(branches));
        }
    }
    return sides;
}

Fraction part(Fraction whole, std::size_t among) {
    return whole / Fraction::whole(static_cast<std::int64_t>(among));
}

// Per stirpes at every degree: each stirps an equal part, a head who does
// not take passing it on to his own children.
void perStirpes(HeirLedger& ledger, Fraction share, const Stirpes& stirpes, StatuteRole role,
                StatuteRole deeper) {
    const Fraction each = part(share, stirpes.size());
    for (const Person* head : stirpes) {
        if (head->takes()) {
            ledger.credit(*head, role, each);
        } else {
            perStirpes(ledger, each, childrenWhoCan(*head), deeper, deeper);
        }
    }
}

// The 1926 text of 743 art. 443: a child born out of wedlock of a male
// deceased, recognised or with a judgment of personal effects, takes half a
// legitimate child's part when he concurs with legitimate descendants.
std::int64_t weightOf(const Person& child, bool halfShare) {
    return halfShare && !child.outOfWedlock ? 2 : 1;
}

void perWeightedStirpes(HeirLedger& ledger, Fraction share, const Stirpes& stirpes,
                        bool halfShare) {
    std::int64_t total = 0;
    for (const Person* head : stirpes) {
        total += weightOf(*head, halfShare);
    }
    for (const Person* head : stirpes) {
        const Fraction each = share * Fraction(weightOf(*head, halfShare), total);
        if (head->takes()) {
            ledger.credit(*head, StatuteRole::descendant, each);
        } else {
            perStirpes(ledger, each, childrenWhoCan(*head), StatuteRole::descendant,
                       StatuteRole::descendant);
        }
    }
}

void divideParents(HeirLedger& ledger, Fraction rest, const std::vector<ParentSide>& sides) {
    const Fraction half = part(rest, sides.size());
    for (const ParentSide& side : sides) {
        if (side.parent) {
            ledger.credit(*side.parent, StatuteRole::parent, half);
        } else {
            perStirpes(ledger, half, side.stirpes, StatuteRole::sibling,
                       StatuteRole::nephewOrFurther);
        }
    }
}

void divideGrandparents(HeirLedger& ledger, Fraction rest,
                        const std::vector<std::vector<Branch>>& sides, bool withSpouse) {
    for (const auto& branches : sides) {
        const Fraction branchPart = part(part(rest, sides.size()), branches.size());
        for (const Branch& branch : branches) {
            if (branch.grandparent) {
                ledger.credit(*branch.grandparent, StatuteRole::grandparent, branchPart);
            } else {
                perStirpes(ledger, branchPart, branch.children, StatuteRole::uncleOrAunt,
                           withSpouse ? StatuteRole::uncleOrAunt : StatuteRole::cousinOrFurther);
            }
        }
    }
}

const Spouse* spouseWhoTakes(const FamilyTree& tree) {
    const Spouse* spouse = survivingSpouse(tree);
    return spouse && spouse->takes() ? spouse : nullptr;
}

bool allFit(const StatutoryDivision& division) {
    return division.disposable.fits() &&
           std::all_of(division.heirs.begin(), division.heirs.end(),
                       [](const StatutoryHeir& h) { return h.share.fits() && h.reserved.fits(); });
}

} // namespace

Refusable<StatutoryDivision> divideByStatute(const FamilyTree& tree) {
    const Refusable<Period> period = periodOf(tree.deathDate, tree.property);
    if (!period) {
        return period.refusal();
    }
    return divideByStatute(tree, *period);
}

Refusable<StatutoryDivision> divideByStatute(const FamilyTree& tree, Period period) {
    // The Civil Code marries a man and a woman (TMK 134): a spouse of the
    // deceased's own sex is no spouse of his, and is refused as Hanafi law
    // refuses him.
    for (const Spouse& each : tree.spouses) {
        if (tree.sex != Sex::unknown && each.sex == tree.sex) {
            return familyRefusal(FamilyFault::sexConflict, personLabel(tree, each));
        }
    }
    // Mülk of a death before 1926 passes by feraiz, the law of its day,
    // which divides a man's wives: no rule of the Code reaches it.
    if (period == Period::ottomanMulk) {
        return familyRefusal(FamilyFault::mulkByHanafi);
    }
    // The Code knows one surviving spouse: a marriage made while another
    // lasts is void (TMK 145/1), and who of the wives is the spouse is for
    // a court to say (TMK 147), not for a division.
    if (survivingSpouses(tree).size() > 1) {
        return familyRefusal(FamilyFault::twoSpouses);
    }
    if (std::optional<FamilyRefusal> refusal = periodQuestions(tree, period)) {
        return std::move(*refusal);
    }
    if (period == Period::ottomanMiri1867) {
        return divideByLandLaw1867(tree);
    }
    const PeriodRules rules = rulesOf(period, tree.spouseChoice);
    StatutoryDivision division;
    division.period = period;
    division.siblingsReserved = period == Period::tmk2002;
    const Spouse* spouse = spouseWhoTakes(tree);
    const bool withSpouse = spouse != nullptr;

    // Before 11.9.1987 a male deceased's child born out of wedlock with only
    // a financial paternity judgment is no heir (743 art. 443, 1926 text).
    const bool fatherSide = period == Period::mk743Original && tree.sex == Sex::male;
    Callable callable;
    callable.children = callableChildren(tree);
    if (fatherSide) {
        std::erase_if(callable.children, [](const Person* child) {
            return child->outOfWedlock && child->paternity == Paternity::natural;
        });
    }
    if (!callable.children.empty()) {
        division.parentela = 1;
    } else if (callable.parentSides = callableParentSides(tree); !callable.parentSides.empty()) {
        division.parentela = 2;
    } else if (callable.grandparentSides = callableGrandparentSides(
                   tree, withSpouse ? rules.third : ThirdBesideSpouse::everyone);
               !callable.grandparentSides.empty()) {
        division.parentela = 3;
    }
    const auto p = static_cast<std::size_t>(division.parentela);
    if (withSpouse && period == Period::mk743Original && p == 1 &&
        tree.spouseChoice == SpouseChoice::unstated) {
        return familyRefusal(FamilyFault::spouseChoice);
    }

    const Fraction spousePart = withSpouse ? rules.spouseOwnership[p] : Fraction();
    const Fraction usufruct = withSpouse ? rules.spouseUsufruct[p] : Fraction();
    const Fraction rest = Fraction::whole(1) - spousePart;

    HeirLedger ledger(HeirLedger::Reserves{rules.descendantReserve, rules.parentReserve,
                                           rules.siblingReserve, rules.spouseReserve[p]});
    if (spouse) {
        ledger.creditSpouse(*spouse, spousePart);
    }
    switch (division.parentela) {
    case 1: {
        const bool legitimate =
            std::any_of(callable.children.begin(), callable.children.end(),
                        [](const Person* child) { return !child->outOfWedlock; });
        perWeightedStirpes(ledger, rest, callable.children, fatherSide && legitimate);
        break;
    }
    case 2:
        divideParents(ledger, rest, callable.parentSides);
        break;
    case 3:
        divideGrandparents(ledger, rest, callable.grandparentSides,
                           withSpouse && rules.third == ThirdBesideSpouse::theirChildren);
        break;
    default:
        break;
    }
    const bool stateTakes = ledger.empty();
    if (stateTakes && tree.art442 == true &&
        (period == Period::mk743Original || period == Period::mk743Amended)) {
        return familyRefusal(FamilyFault::art442);
    }
    division.state = Fraction::whole(stateTakes ? 1 : 0);
    division.heirs = std::move(ledger).heirs();
    // The usufruct burdens the other owners' shares pro rata [reading].
    const Fraction burdened = Fraction::whole(1) - spousePart;
    for (StatutoryHeir& heir : division.heirs) {
        if (spouse && heir.key == spouse->key()) {
            heir.usufruct = usufruct;
        } else if (!usufruct.isZero()) {
            heir.burden = usufruct * heir.share / burdened;
        }
    }
    division.disposable = Fraction::whole(rules.bequeathable ? 1 : 0);
    if (rules.bequeathable) {
        for (const StatutoryHeir& heir : division.heirs) {
            division.disposable = division.disposable - heir.reserved;
        }
    }
    if (!allFit(division)) {
        return familyRefusal(FamilyFault::tooLarge);
    }
    if (period == Period::tmk2002 || period == Period::tmk2007) {
        division.notes = statuteNotes(tree, division);
    } else {
        division.notes = periodNotes(tree, division);
    }
    division.warnings = periodWarnings(tree, division);
    division.court = courtNote(tree);
    for (const StatutoryHeir& heir : division.heirs) {
        if (heir.paths.size() > 1) {
            division.notes.push_back(personLabel(heir.name, heir.key) + std::string(twoLinesNote));
        }
    }
    return division;
}

const StatutoryHeir* heirOf(const StatutoryDivision& division, std::string_view key) {
    for (const StatutoryHeir& heir : division.heirs) {
        if (heir.key == key) {
            return &heir;
        }
    }
    return nullptr;
}

} // namespace harzel::statute
