// SPDX-License-Identifier: GPL-3.0-or-later
// The Civil Code's division in money (TMK 505-507, 560): the funeral costs
// and the debts come off the estate; the bequest is limited only by the
// reserved shares, so it is paid up to the disposable part of the net estate
// (what is above it the reserved heirs may reduce by tenkis) unless the heirs
// consent; the rest is divided by the legal shares, each cut to the kuruş.
#pragma once

#include "harzel/StatutoryDivision.h"

#include <cstdint>
#include <vector>

namespace harzel::statute {

using Kurus = std::int64_t;

struct EstateEntry {
    Kurus gross = 0;
    Kurus funeral = 0;
    Kurus debts = 0;
    Kurus bequest = 0;
    bool heirsConsent = false; // the reserved heirs let the bequest stand whole
};

struct StatutoryAmounts {
    Kurus net = 0;            // gross - funeral - debts, not below 0
    Kurus disposable = 0;     // the disposable part of the net estate
    Kurus bequestPaid = 0;    // the bequest, cut to the disposable part without consent
    Kurus bequestExcess = 0;  // how far the bequest exceeds the disposable part
    Kurus divided = 0;        // net - bequestPaid: what the heirs or the State share
    std::vector<Kurus> heirs; // in the order of the division's heirs
    Kurus state = 0;
    Kurus remainder = 0; // the kuruş left by cutting each amount
};

// Amounts must lie between 0 and 10^17 kuruş.
StatutoryAmounts statutoryAmounts(const StatutoryDivision& division, const EstateEntry& estate);

} // namespace harzel::statute
