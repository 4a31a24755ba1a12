// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Settlement.h"

#include "CheckedArithmetic.h"

#include <stdexcept>
#include <utility>

namespace harzel {
namespace {

using checked::multiply;
using checked::multiplyDivide;

// Turns the fractions of the sharers into whole numerators over one denominator, and works out
// what the residuary heirs receive. settleEstate chooses between the fixed result for spouse,
// mother and father and the general settleShares. The general way brings the slots to a common
// denominator, adds them up, and then lowers the shares by 'awl, gives the rest to the residuary
// heirs or returns it to the sharers. State and work both use positions 1..n for the slots, and
// work[0] holds the sum of the fixed shares, which must be known before the rest is divided.
varistipi& slot(CalculationState& state, int k) {
    return state.sharers[static_cast<std::size_t>(k)];
}

std::int32_t& at(SettlementWork& work, int k) {
    return work[static_cast<std::size_t>(k)];
}

// The mother takes a third of what the spouse leaves. The husband has 3 of 6, so 3 remain: 1 for
// the mother and 2 for the father.
void settleSpouseMotherFather(CalculationState& s, SettlementWork& work) {
    if (s.sharers[1].name == "ZEVC") {
        s.sharers[1].numerator = 3;
        s.sharers[2].numerator = 1;
        s.maleResidueShare = 2;
        s.shareDenominator = 6;
        work[0] = 4;
    } else {
        const std::int32_t wives = s.wives;
        // Scaling the quarter by the number of wives gives each wife one whole part. Three wives
        // take 3 of 12, the mother 3 and the father 6.
        s.sharers[1].numerator = wives;
        s.sharers[2].numerator = wives;
        s.maleResidueShare = multiply(2, wives);
        s.shareDenominator = multiply(4, wives);
        work[0] = 2;
    }
}

// The denominator over which each person of the class has a whole numerator.
std::int32_t perHeadDenominator(const varistipi& sharer) {
    const std::int32_t whole = multiply(sharer.count, sharer.denominator);
    // A numerator of 2 already serves two heads, so half the product is enough for an even count.
    // Four daughters with 2/3 need 6, not 12, and take 4/6, one each; three need 9 and take 6/9,
    // two each.
    return (sharer.numerator == 2 && sharer.count % 2 == 0) ? whole / 2 : whole;
}

// Brings slots 1..n over the least common multiple of their per-head
// denominators.
void bringToCommonDenominator(CalculationState& s, SettlementWork& work, int n) {
    // The loop below works on pairs and would leave a single slot unscaled.
    if (n == 1) {
        varistipi& only = slot(s, 1);
        only.numerator = multiplyDivide(only.numerator, at(work, 1), only.denominator);
        only.denominator = at(work, 1);
        return;
    }
    // After step j, slots 1..j+1 stand over the same denominator.
    for (int j = 1; j < n; ++j) {
        // The least common multiple of two denominators. For a wife's 1/8 and the 2/3 of three
        // daughters these are 8 and 9, which gives 72 and the shares 9/72 and 48/72.
        const std::int32_t common =
            multiplyDivide(at(work, j), at(work, j + 1), gcd(at(work, j), at(work, j + 1)));
        // The slot's own denominator is used, not at(work, j): in the first step the slot still
        // has the denominator of its rule, while the work value already allows for the number of
        // persons.
        const std::int32_t factor = common / slot(s, j).denominator;
        for (int k = j; k >= 1; --k) {
            slot(s, k).numerator = multiply(slot(s, k).numerator, factor);
            slot(s, k).denominator = common;
        }
        varistipi& next = slot(s, j + 1);
        next.numerator = multiplyDivide(next.numerator, common, next.denominator);
        next.denominator = common;
        // Carries the multiple into the next step; without it the next pair would forget the
        // earlier slots.
        at(work, j + 1) = common;
    }
}

void scaleNumerators(CalculationState& s, int n, std::int32_t factor) {
    for (int k = n; k >= 1; --k) {
        slot(s, k).numerator = multiply(slot(s, k).numerator, factor);
    }
}

// What the sharers leave goes to the residuary heirs, a male taking twice
// what a female takes.
void giveResidue(CalculationState& s, const SettlementWork& work, int n) {
    kalan& heirs = s.residuary;
    if (heirs.maleName.empty()) {
        s.residuaryHeads = heirs.femaleCount;
    } else if (heirs.femaleName.empty()) {
        s.residuaryHeads = heirs.maleCount;
    } else {
        // A male counts as two heads, so two sons and three daughters make 2 * 2 + 3 = 7.
        s.residuaryHeads = checked::add(multiply(2, heirs.maleCount), heirs.femaleCount);
    }
    if (s.residuaryHeads <= 0) {
        throw std::logic_error("residuary heirs without a head");
    }
    // Nobody has a fixed share, so the whole estate is the residue and is cut into one part per
    // head.
    if (work[0] == 0) {
        s.residue = s.residuaryHeads;
        s.shareDenominator = s.residuaryHeads;
    } else {
        s.residue = s.shareDenominator - work[0];
    }
    // Beside a wife's 1/8, a son and a daughter have 3 heads for a residue of 7. The multiple is
    // 21 and the factor 3: the wife has 3 of 24, the daughter 7 and the son 14. The factor must be
    // taken before the residue is overwritten.
    if (s.residue % s.residuaryHeads != 0) {
        const std::int32_t g = gcd(s.residuaryHeads, s.residue);
        const std::int32_t common = multiplyDivide(s.residuaryHeads, s.residue, g);
        const std::int32_t factor = common / s.residue;
        s.residue = common;
        scaleNumerators(s, n, factor);
        s.shareDenominator = multiply(s.shareDenominator, factor);
    }
    if (heirs.femaleCount != 0) {
        s.femaleResidueShare = s.residue / s.residuaryHeads;
        s.maleResidueShare = multiply(2, s.femaleResidueShare);
    } else {
        s.maleResidueShare = s.residue / heirs.maleCount;
    }
}

// Without a residuary heir the surplus returns to the sharers other than the
// spouse, in proportion to their shares; then every share is reduced by what
// all per-head numerators have in common.
void returnSurplus(CalculationState& s, SettlementWork& work, int n) {
    // A wife's 1/8 and one daughter's 4/8 leave 3. With others = 4 the multiple is 12, factor 4
    // and perShare 3: the wife gets 4, the daughter 3 * 4 + 4 * 4 = 28, over 32. Dividing by 4
    // leaves 1 and 7 of 8.
    s.raddApplied = true;
    const std::int32_t surplus = s.shareDenominator - work[0];
    std::int32_t others = work[0];
    for (int k = 1; k <= n; ++k) {
        if (isSpouse(slot(s, k))) {
            others -= slot(s, k).numerator;
        }
    }
    // A spouse as the only sharer brings others to zero, and common / others would then divide by
    // zero.
    if (others <= 0) {
        throw std::logic_error("a surplus and nobody but a spouse to return it to");
    }
    const std::int32_t g = gcd(surplus, others);
    const std::int32_t common = multiplyDivide(surplus, others, g);
    const std::int32_t factor = common / surplus;
    const std::int32_t perShare = common / others;
    for (int k = 1; k <= n; ++k) {
        varistipi& sharer = slot(s, k);
        if (isSpouse(sharer)) {
            sharer.numerator = multiply(sharer.numerator, factor);
        } else {
            sharer.numerator = checked::narrow(std::int64_t{perShare} * sharer.numerator +
                                               std::int64_t{sharer.numerator} * factor);
        }
    }
    // The spouse's numerator grew by this same factor, so the spouse's fraction stays as it was.
    s.shareDenominator = multiply(s.shareDenominator, factor);
    for (int k = 1; k <= n; ++k) {
        at(work, k) = slot(s, k).numerator / slot(s, k).count;
    }
    // The divisor comes from the shares per person, not from the slots, so that each person keeps
    // a whole number. Two daughters alone reach 6 of 6, 3 each; dividing by 3 leaves 2 of 2, one
    // each, while dividing by 6 would leave them halves.
    std::int32_t commonDivisor = at(work, 1);
    for (int k = 2; k <= n; ++k) {
        commonDivisor = gcd(commonDivisor, at(work, k));
    }
    if (commonDivisor != 0) {
        for (int k = 1; k <= n; ++k) {
            slot(s, k).numerator /= commonDivisor;
        }
        s.shareDenominator /= commonDivisor;
    }
}

} // namespace

// Beside two or more siblings the mother's share is a sixth of the whole
// estate, and the general settlement applies.
bool isSpouseMotherFatherCase(const CalculationState& s) {
    // The test depends on the order in which the sharers were appended: spouse in slot 1, mother
    // in slot 2 and nobody in slot 3.
    const varistipi& mother = s.sharers[2];
    return isSpouse(s.sharers[1]) && mother.name == "ANA" && mother.numerator == 1 &&
           mother.denominator == 3 && s.sharers[3].name.empty() && s.residuary.maleName == "BABA";
}

// Euclid's method: for 8 and 12 the pair becomes 4 and 8, then 0 and 4, and the answer is 4. If
// one number is zero the other is returned, so two zeros give zero, which a caller must not divide
// by.
std::int32_t gcd(std::int32_t a, std::int32_t b) {
    if (a < 0 || b < 0) {
        throw std::invalid_argument("gcd of a negative number");
    }
    while (a != 0) {
        b %= a;
        std::swap(a, b);
    }
    return b;
}

void settleShares(CalculationState& s, SettlementWork& work) {
    int n = 0;
    // The first empty name ends the list, so a sharer after a gap would not be seen. The limit is
    // tested before the slot is read.
    while (n < sharerSlots && !slot(s, n + 1).name.empty()) {
        ++n;
        at(work, n) = perHeadDenominator(slot(s, n));
    }
    s.nextSlot = n;

    if (n >= 1) {
        bringToCommonDenominator(s, work, n);
        s.shareDenominator = slot(s, n).denominator;
    }
    std::int32_t sum = 0;
    for (int k = 1; k <= n; ++k) {
        sum = checked::add(sum, slot(s, k).numerator);
    }
    work[0] = sum;

    // Nothing is left for residuary heirs when the sum reaches the denominator, even if some are
    // named.
    if (sum >= s.shareDenominator) {
        s.residue = 0;
        if (sum > s.shareDenominator) {
            // 'awl: the shares exceed the estate, so each shrinks in proportion.
            s.awlApplied = true;
            // The old denominator is saved before the sum replaces it, because brokenProportions
            // needs it to check the fractions.
            s.denominatorBeforeAwl = s.shareDenominator;
            s.shareDenominator = sum;
        }
    } else if (!s.residuary.empty()) {
        giveResidue(s, work, n);
    } else {
        returnSurplus(s, work, n);
    }
}

void settleEstate(CalculationState& state) {
    SettlementWork work{};
    // This case has to be caught first: the general way would give husband, mother and father 3, 2
    // and 1 of 6 instead of 3, 1 and 2.
    if (isSpouseMotherFatherCase(state)) {
        settleSpouseMotherFather(state, work);
        recordRuling(state, Heir::mother, Reason::motherThirdOfRemainder);
        state.spouseMotherFatherApplied = true;
    } else {
        settleShares(state, work);
    }
    state.settledDenominator = state.shareDenominator;
    state.settledFixedTotal = work[0];
}

} // namespace harzel
