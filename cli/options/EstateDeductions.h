// SPDX-License-Identifier: GPL-3.0-or-later
// What is taken out of the estate before the heirs share it, as typed on the
// command line or read from a batch line: the funeral costs, the debts, the
// bequest and whether the heirs consent to a bequest above a third. When none
// is given, the whole estate is divided, and shown as it always was.
#pragma once

#include "harzel/DeductionsNeedEstate.h"

#include <optional>
#include <string>

namespace harzel::cli {

struct EstateDeductions {
    std::optional<std::string> funeral; // each amount as typed
    std::optional<std::string> debts;
    std::optional<std::string> bequest;
    std::optional<bool> heirsConsent;

    bool given() const {
        return funeral.has_value() || debts.has_value() || bequest.has_value() ||
               heirsConsent.has_value();
    }

    // Which were given, for the rule that they need an estate.
    DeductionsGiven givenOnes() const {
        return {funeral.has_value(), debts.has_value(), bequest.has_value(),
                heirsConsent.has_value()};
    }

    void clear() {
        funeral.reset();
        debts.reset();
        bequest.reset();
        heirsConsent.reset();
    }
};

} // namespace harzel::cli
