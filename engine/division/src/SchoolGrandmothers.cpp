// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolGrandmothers.h"

#include <array>

namespace harzel::school {
namespace {

enum class Side : std::uint8_t { mothers, fathers };

struct Grandmother {
    Heir heir;
    Side side;
    int degree;   // 2: a grandmother, 3: a great-grandmother
    Label alone;  // her label when she inherits alone
    Label beside; // her label beside another grandmother
    std::int32_t CalculationState::*count;
    bool throughGrandfather; // the father's father's mother, his own mother
};

// In the order in which the division lists them.
constexpr std::array<Grandmother, 5> grandmothers = {{
    {Heir::mothersMother, Side::mothers, 2, "ANANIN ANASI", "ANANIN ANASI",
     &CalculationState::mothersMother, false},
    {Heir::fathersMother, Side::fathers, 2, "BABASININ ANASI", "BABANIN ANASI",
     &CalculationState::fathersMother, false},
    {Heir::mothersMothersMother, Side::mothers, 3, "ANANIN ANASININ ANASI", "ANANIN ANASININ ANASI",
     &CalculationState::mothersMothersMother, false},
    {Heir::fathersMothersMother, Side::fathers, 3, "BABANIN ANASININ ANASI",
     "BABANIN ANASININ ANASI", &CalculationState::fathersMothersMother, false},
    {Heir::fathersFathersMother, Side::fathers, 3, "BABANIN BABASININ ANASI",
     "BABANIN BABASININ ANASI", &CalculationState::fathersFathersMother, true},
}};

bool isGrandmotherLabel(Label label) {
    for (const Grandmother& g : grandmothers) {
        if (label == g.alone || label == g.beside) {
            return true;
        }
    }
    return false;
}

bool inheritsByHanafi(const CalculationState& state, const Grandmother& g) {
    const HeirIdentity identity = identityOf(g.heir);
    for (int k = 1; k <= filledSlots(state); ++k) {
        if (heirIdentityOf(state.sharers[static_cast<std::size_t>(k)].name) == identity) {
            return true;
        }
    }
    return false;
}

// Who excludes her before any other grandmother is looked at.
Reason excludedByMaleOrSchool(const CalculationState& s, const Grandmother& g,
                              const SchoolRules& rules) {
    if ((rules.inheritingGrandmothers & heirSet(g.heir)) == 0) {
        return Reason::excludedByGrandfatherOrNearerGrandmother;
    }
    if (g.side == Side::fathers && !rules.grandmothersBesideTheirSon) {
        if (s.father != 0) {
            return Reason::excludedByFather;
        }
        if (g.throughGrandfather && s.fathersFather != 0) {
            return Reason::excludedByGrandfatherOrNearerGrandmother;
        }
    }
    return Reason::none;
}

// Whether the nearer grandmother `near` excludes the farther `far`.
bool excludes(const Grandmother& near, const Grandmother& far, const SchoolRules& rules) {
    if (near.degree >= far.degree) {
        return false;
    }
    if (near.side == far.side || near.side == Side::mothers) {
        return true;
    }
    return rules.nearerPaternalExcludesFartherMaternal;
}

} // namespace

void applyGrandmothers(CalculationState& s, const SchoolRules& rules, Notes& notes) {
    if (s.mother != 0) {
        return; // the mother excludes every grandmother in every school
    }
    std::array<Reason, grandmothers.size()> ruling{};
    std::array<bool, grandmothers.size()> present{};
    std::array<bool, grandmothers.size()> hanafi{};
    bool any = false;
    for (std::size_t i = 0; i < grandmothers.size(); ++i) {
        present[i] = s.*grandmothers[i].count != 0;
        any = any || present[i];
        hanafi[i] = present[i] && inheritsByHanafi(s, grandmothers[i]);
        ruling[i] = present[i] ? excludedByMaleOrSchool(s, grandmothers[i], rules) : Reason::none;
    }
    if (!any) {
        return;
    }
    int heirs = 0;
    for (std::size_t far = 0; far < grandmothers.size(); ++far) {
        if (!present[far] || ruling[far] != Reason::none) {
            continue;
        }
        for (std::size_t near = 0; near < grandmothers.size(); ++near) {
            const bool counts =
                present[near] &&
                (ruling[near] == Reason::none ||
                 (rules.excludedNearerExcludes &&
                  ruling[near] != Reason::excludedByGrandfatherOrNearerGrandmother));
            if (counts && excludes(grandmothers[near], grandmothers[far], rules)) {
                ruling[far] = ruling[near] == Reason::none
                                  ? Reason::excludedByNearerGrandmother
                                  : Reason::excludedByExcludedNearerGrandmother;
                break;
            }
        }
        heirs += ruling[far] == Reason::none ? 1 : 0;
    }
    bool same = true;
    for (std::size_t i = 0; i < grandmothers.size(); ++i) {
        same = same && (present[i] && ruling[i] == Reason::none) == hanafi[i];
    }
    if (same) {
        return; // the same grandmothers share the same sixth
    }
    // Why the school's grandmothers differ from the Hanafi ones.
    SchoolPoint why = SchoolPoint::grandmothersShare;
    for (std::size_t i = 0; i < grandmothers.size(); ++i) {
        if (present[i] && (rules.inheritingGrandmothers & heirSet(grandmothers[i].heir)) == 0) {
            why = SchoolPoint::grandmotherNotHeir;
        } else if (present[i] && ruling[i] == Reason::none && rules.grandmothersBesideTheirSon &&
                   grandmothers[i].side == Side::fathers &&
                   (s.father != 0 ||
                    (grandmothers[i].throughGrandfather && s.fathersFather != 0))) {
            why = SchoolPoint::grandmotherBesideHerSon;
        }
    }
    removeSlots(s, isGrandmotherLabel);
    const Reason shared = heirs == 1   ? Reason::grandmotherSixth
                          : heirs == 2 ? Reason::grandmothersShareSixth
                                       : Reason::greatGrandmothersShareSixth;
    for (std::size_t i = 0; i < grandmothers.size(); ++i) {
        const Grandmother& g = grandmothers[i];
        if (!present[i]) {
            continue;
        }
        const bool inherits = ruling[i] == Reason::none;
        recordRuling(s, g.heir, inherits ? shared : ruling[i]);
        if (inherits) {
            appendShare(s, heirs == 1 ? g.alone : g.beside, s.*g.count, fraction(1, 6 * heirs));
        }
        // A grandmother who inherits beside others takes a part changed by
        // the same rule when the set of heirs changes.
        if (inherits || hanafi[i]) {
            note(notes, identityOf(g.heir), why);
        }
    }
}

} // namespace harzel::school
