// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/StatutoryAmounts.h"

#include "harzel/CheckedArithmetic.h"

#include <algorithm>

namespace harzel::statute {
namespace {

using numbers::Wide;

// amount × fraction, cut to the kuruş; the fraction lies between 0 and 1.
Kurus partOf(Kurus amount, Fraction fraction) {
    return static_cast<Kurus>(Wide{amount} * fraction.numerator() / fraction.denominator());
}

} // namespace

StatutoryAmounts statutoryAmounts(const StatutoryDivision& division, const EstateEntry& estate) {
    StatutoryAmounts amounts;
    // Debts above the gross estate give 0, not a negative net.
    amounts.net = std::max<Kurus>(0, estate.gross - estate.funeral - estate.debts);
    amounts.disposable = partOf(amounts.net, division.disposable);
    amounts.bequestExcess = std::max<Kurus>(0, estate.bequest - amounts.disposable);
    amounts.bequestPaid =
        std::min(estate.bequest, estate.heirsConsent ? amounts.net : amounts.disposable);
    amounts.divided = amounts.net - amounts.bequestPaid;
    Kurus distributed = 0;
    for (const StatutoryHeir& heir : division.heirs) {
        amounts.heirs.push_back(partOf(amounts.divided, heir.share));
        distributed += amounts.heirs.back();
    }
    amounts.state = partOf(amounts.divided, division.state);
    distributed += amounts.state;
    // Three heirs of 1/3 in 100 get 33 each, leaving 1 here.
    amounts.remainder = amounts.divided - distributed;
    return amounts;
}

} // namespace harzel::statute
