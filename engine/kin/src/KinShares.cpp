// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinShares.h"

#include <algorithm>
#include <array>

namespace harzel::kin {
namespace {

bool isMale(const Claim* claim, int level) {
    return infoOf(claim->path[level]).male;
}

void give(Claim* claim, Fraction amount) {
    claim->amount = claim->amount + amount;
}

// Keeps the claims that satisfy the rule if any does; the others are marked
// with the reason they lose.
template <typename Rule> Group keepWhere(const Group& claims, KinReason reason, Rule rule) {
    Group kept;
    for (Claim* claim : claims) {
        if (rule(claim)) {
            kept.push_back(claim);
        }
    }
    if (kept.empty()) {
        return claims;
    }
    for (Claim* claim : claims) {
        if (!rule(claim)) {
            claim->reason = reason;
        }
    }
    return kept;
}

Group keepNearest(const Group& claims) {
    const auto nearest =
        std::ranges::min(claims, {}, [](const Claim* c) { return c->path.size(); });
    const int degree = nearest->path.size();
    return keepWhere(claims, KinReason::nearerDegree,
                     [degree](const Claim* c) { return c->path.size() == degree; });
}

Group keepHeirChildren(const Group& claims) {
    return keepWhere(claims, KinReason::heirChild,
                     [](const Claim* c) { return isHeirPath(c->path.parent()); });
}

// The full sibling before the paternal before the maternal, at the link given.
Group keepStrongest(const Group& claims, int siblingAt) {
    const auto bloodAt = [siblingAt](const Claim* c) { return *bloodOf(c->path[siblingAt]); };
    const SiblingBlood strongest = bloodAt(std::ranges::min(claims, {}, bloodAt));
    return keepWhere(claims, KinReason::strength,
                     [&](const Claim* c) { return bloodAt(c) == strongest; });
}

// By the claimants' own bodies, a male two shares, a female one.
void byBodies(const Group& claims, Fraction amount) {
    const auto weightOf = [](const Claim* c) {
        return Wide{c->count} * (infoOf(c->path.back()).male ? 2 : 1);
    };
    Wide total = 0;
    for (const Claim* claim : claims) {
        total += weightOf(claim);
    }
    for (Claim* claim : claims) {
        give(claim, portion(amount, weightOf(claim), total));
    }
}

// Imam Muhammad: the sex from the roots, the number from the branches. All
// claims have the same length.
void byMuhammad(const Group& claims, Fraction amount, int level) {
    const int last = claims.front()->path.size() - 1;
    const auto oneSexAt = [&](int at) {
        return std::ranges::all_of(claims, [&](const Claim* c) { return isMale(c, at); }) ||
               std::ranges::none_of(claims, [&](const Claim* c) { return isMale(c, at); });
    };
    while (level < last && oneSexAt(level)) {
        ++level;
    }
    if (level == last) {
        byBodies(claims, amount);
        return;
    }
    Group males;
    Group females;
    Wide maleUnits = 0;
    Wide femaleUnits = 0;
    for (Claim* claim : claims) {
        if (isMale(claim, level)) {
            males.push_back(claim);
            maleUnits += 2 * Wide{claim->count};
        } else {
            females.push_back(claim);
            femaleUnits += claim->count;
        }
    }
    byMuhammad(males, portion(amount, maleUnits, maleUnits + femaleUnits), level + 1);
    byMuhammad(females, portion(amount, femaleUnits, maleUnits + femaleUnits), level + 1);
}

void divideAmong(const Group& claims, Fraction amount, KinMethod method, int muhammadLevel) {
    if (method == KinMethod::muhammad) {
        byMuhammad(claims, amount, muhammadLevel);
    } else {
        byBodies(claims, amount);
    }
}

// The father's side takes two thirds, the mother's one third; a side alone
// takes all. `then` divides a side's amount among its claims.
template <typename Then> void bySides(const Group& claims, Fraction amount, int upAt, Then then) {
    Group fathers;
    Group mothers;
    for (Claim* claim : claims) {
        (claim->path[upAt] == KinLink::father ? fathers : mothers).push_back(claim);
    }
    if (fathers.empty() || mothers.empty()) {
        then(claims, amount);
        return;
    }
    then(fathers, amount * Fraction{2, 3});
    then(mothers, amount * Fraction{1, 3});
}

void divideDescendants(const Group& claims, KinMethod method) {
    const Group heirsChildren = keepHeirChildren(keepNearest(claims));
    divideAmong(heirsChildren, {1, 1}, method, 0);
}

void divideFalseGrandparents(const Group& claims, KinMethod method) {
    const Group near = keepHeirChildren(keepNearest(claims));
    bySides(near, {1, 1}, 0,
            [method](const Group& side, Fraction amount) { divideAmong(side, amount, method, 1); });
}

// Class 3 under Imam Muhammad: the siblings inherit as if they were the heirs,
// each once per claimant below him, then hand their shares down.
class SiblingsAsHeirs {
public:
    explicit SiblingsAsHeirs(const Group& claims) {
        for (Claim* claim : claims) {
            const std::size_t root = rootOf(claim->path[0]);
            groups_[root].push_back(claim);
            persons_[root] += claim->count;
        }
    }

    void divide() {
        const std::array<Fraction, roots> shares = siblingShares();
        for (std::size_t root = 0; root < roots; ++root) {
            if (groups_[root].empty()) {
                continue;
            }
            if (shares[root].num == 0) {
                for (Claim* claim : groups_[root]) {
                    claim->reason = KinReason::siblingExcluded;
                }
            } else if (root == maternal) {
                // Their roots are equal in the division, so are their branches.
                for (Claim* claim : groups_[root]) {
                    give(claim, portion(shares[root], claim->count, persons_[root]));
                }
            } else {
                byMuhammad(groups_[root], shares[root], 1);
            }
        }
    }

private:
    static constexpr std::size_t fullBrothers = 0, fullSisters = 1, paternalBrothers = 2,
                                 paternalSisters = 3, maternal = 4, roots = 5;

    static std::size_t rootOf(KinLink sibling) {
        switch (sibling) {
        case KinLink::fullBrother:
            return fullBrothers;
        case KinLink::fullSister:
            return fullSisters;
        case KinLink::paternalBrother:
            return paternalBrothers;
        case KinLink::paternalSister:
            return paternalSisters;
        default:
            return maternal;
        }
    }

    // The siblings' own shares: the maternal ones a sixth or a third, full
    // brothers residuaries beside full sisters, full sisters a half or two
    // thirds, paternal ones after them; with no residuary, the rest returns.
    std::array<Fraction, roots> siblingShares() const {
        std::array<Fraction, roots> share{};
        const std::int64_t mt = persons_[maternal];
        const std::int64_t fb = persons_[fullBrothers];
        const std::int64_t fs = persons_[fullSisters];
        const std::int64_t pb = persons_[paternalBrothers];
        const std::int64_t ps = persons_[paternalSisters];
        share[maternal] = mt == 0 ? Fraction{0, 1} : mt == 1 ? Fraction{1, 6} : Fraction{1, 3};
        if (fb > 0) {
            residue(share, fullBrothers, fullSisters, Fraction{1, 1} - share[maternal]);
            return share;
        }
        share[fullSisters] = fs == 0 ? Fraction{0, 1} : fs == 1 ? Fraction{1, 2} : Fraction{2, 3};
        if (pb > 0) {
            residue(share, paternalBrothers, paternalSisters,
                    Fraction{1, 1} - share[maternal] - share[fullSisters]);
            return share;
        }
        if (ps > 0) {
            share[paternalSisters] = fs == 0   ? (ps == 1 ? Fraction{1, 2} : Fraction{2, 3})
                                     : fs == 1 ? Fraction{1, 6}
                                               : Fraction{0, 1};
        }
        Fraction sum{0, 1};
        for (Fraction s : share) {
            sum = sum + s;
        }
        for (Fraction& s : share) {
            s = s / sum;
        }
        return share;
    }

    // Brothers beside sisters take what is left, a brother two units.
    void residue(std::array<Fraction, roots>& share, std::size_t brothers, std::size_t sisters,
                 Fraction rest) const {
        const Wide brotherUnits = 2 * Wide{persons_[brothers]};
        const Wide units = brotherUnits + persons_[sisters];
        share[brothers] = portion(rest, brotherUnits, units);
        share[sisters] = portion(rest, persons_[sisters], units);
    }

    std::array<Group, roots> groups_{};
    std::array<std::int64_t, roots> persons_{};
};

void divideParentsDescendants(const Group& claims, KinMethod method) {
    const Group near = keepHeirChildren(keepNearest(claims));
    if (method == KinMethod::abuYusuf) {
        byBodies(keepStrongest(near, 0), {1, 1});
        return;
    }
    SiblingsAsHeirs(near).divide();
}

// One ancestor's siblings and their descendants.
void divideUnderOneAncestor(const Group& claims, Fraction amount, KinMethod method, int siblingAt) {
    Group kept = keepStrongest(claims, siblingAt);
    if (kept.front()->path.size() > siblingAt + 1) {
        kept = keepHeirChildren(kept);
    }
    divideAmong(kept, amount, method, siblingAt);
}

// Two thirds to the father's kin, one third to the mother's, again at every
// up link, each side divided as if it were alone.
void divideBySidesFrom(const Group& claims, Fraction amount, KinMethod method, int level,
                       int generation) {
    if (level == generation) {
        divideUnderOneAncestor(claims, amount, method, generation);
        return;
    }
    bySides(claims, amount, level, [&](const Group& side, Fraction sideAmount) {
        divideBySidesFrom(side, sideAmount, method, level + 1, generation);
    });
}

void divideGrandparentsDescendants(const Group& claims, KinMethod method) {
    const Group near = keepNearest(claims);
    divideBySidesFrom(near, {1, 1}, method, 0, near.front()->kinClass.generation);
}

} // namespace

void divideClass(const Group& claims, KinMethod method) {
    switch (claims.front()->kinClass.number) {
    case 1:
        divideDescendants(claims, method);
        break;
    case 2:
        divideFalseGrandparents(claims, method);
        break;
    case 3:
        divideParentsDescendants(claims, method);
        break;
    default:
        divideGrandparentsDescendants(claims, method);
        break;
    }
}

} // namespace harzel::kin
