// SPDX-License-Identifier: GPL-3.0-or-later
// The three parentelae one after the other (TMK 495-497), the spouse's
// fraction beside the one called (499) and the State with nobody (501).
#include "harzel/StatutoryDivision.h"

#include "HeirLedger.h"
#include "StatuteNotes.h"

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

// The siblings' reserve was repealed by Law 5650, in force 10.5.2007.
constexpr DeathDate siblingReserveRepealed{2007, 5, 10};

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
                bool withSpouse) {
    Branch branch;
    if (grandparent && grandparent->takes()) {
        branch.grandparent = &*grandparent;
        return branch;
    }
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
std::vector<std::vector<Branch>> callableGrandparentSides(const FamilyTree& tree, bool withSpouse) {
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

// The spouse's fraction beside each parentela (TMK 499); the whole beside nobody.
constexpr std::array<std::array<std::int64_t, 2>, 4> spouseFractions = {
    {{1, 1}, {1, 4}, {1, 2}, {3, 4}}};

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
    // The Civil Code marries a man and a woman (TMK 134): a spouse of the
    // deceased's own sex is no spouse of his, and is refused as Hanafi law
    // refuses him.
    for (const Spouse& each : tree.spouses) {
        if (tree.sex != Sex::unknown && each.sex == tree.sex) {
            return familyRefusal(FamilyFault::sexConflict, personLabel(each.name, each.path));
        }
    }
    // The Code knows one surviving spouse: a marriage made while another
    // lasts is void (TMK 145/1), and who of the wives is the spouse is for
    // a court to say (TMK 147), not for a division.
    if (survivingSpouses(tree).size() > 1) {
        return familyRefusal(FamilyFault::twoSpouses);
    }
    StatutoryDivision division;
    division.siblingsReserved = tree.deathDate && *tree.deathDate < siblingReserveRepealed;
    const Spouse* spouse = spouseWhoTakes(tree);
    const bool withSpouse = spouse != nullptr;

    Callable callable;
    callable.children = callableChildren(tree);
    if (!callable.children.empty()) {
        division.parentela = 1;
    } else if (callable.parentSides = callableParentSides(tree); !callable.parentSides.empty()) {
        division.parentela = 2;
    } else if (callable.grandparentSides = callableGrandparentSides(tree, withSpouse);
               !callable.grandparentSides.empty()) {
        division.parentela = 3;
    }

    const auto& [spouseNumerator, spouseDenominator] =
        spouseFractions[static_cast<std::size_t>(division.parentela)];
    const Fraction spousePart =
        withSpouse ? Fraction(spouseNumerator, spouseDenominator) : Fraction();
    const Fraction rest = Fraction::whole(1) - spousePart;

    // The spouse's reserve is the whole legal share beside descendants or
    // the second parentela, three quarters of it otherwise (TMK 506/4).
    HeirLedger ledger(division.siblingsReserved,
                      division.parentela == 1 || division.parentela == 2);
    if (spouse) {
        ledger.creditSpouse(*spouse, spousePart);
    }
    switch (division.parentela) {
    case 1:
        perStirpes(ledger, rest, callable.children, StatuteRole::descendant,
                   StatuteRole::descendant);
        break;
    case 2:
        divideParents(ledger, rest, callable.parentSides);
        break;
    case 3:
        divideGrandparents(ledger, rest, callable.grandparentSides, withSpouse);
        break;
    default:
        break;
    }
    const bool stateTakes = ledger.empty();
    division.state = Fraction::whole(stateTakes ? 1 : 0);
    division.heirs = std::move(ledger).heirs();
    division.disposable = Fraction::whole(1);
    for (const StatutoryHeir& heir : division.heirs) {
        division.disposable = division.disposable - heir.reserved;
    }
    if (!allFit(division)) {
        return familyRefusal(FamilyFault::tooLarge);
    }
    division.notes = statuteNotes(tree, division);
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
