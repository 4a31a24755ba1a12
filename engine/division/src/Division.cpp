// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Division.h"

#include <numeric>
#include <stdexcept>

namespace harzel {

void Division::append(const DivisionLine& line) {
    // The list is longer than the sharer count as soon as one residuary line is in. With two
    // sharers and one residuary heir the sizes are 3 and 2, so another sharer is refused.
    // sharers() and residuaries() split the list at that count, and the check runs before the
    // push, so a throw changes nothing.
    if (!line.residuary && lines_.size() != sharerCount()) {
        throw std::logic_error("a sharer after the residuary heirs");
    }
    lines_.push_back(line);
    if (!line.residuary) {
        ++sharerCount_;
    }
}

void Division::clear() {
    denominator = 1;
    awlApplied = false;
    denominatorBeforeAwl = 0;
    raddApplied = false;
    spouseMotherFather = false;
    kin.reset();
    lines_.clear();
    sharerCount_ = 0;
}

Division divisionOf(const CalculationState& state) {
    Division division;
    fillDivision(state, division);
    return division;
}

void fillDivision(const CalculationState& state, Division& division) {
    // A batch passes the same object again and again; without this the previous case's lines and
    // kin decision would remain.
    division.clear();
    division.denominator = state.shareDenominator;
    const int n = filledSlots(state);
    for (int k = 1; k <= n; ++k) {
        const varistipi& sharer = state.sharers[static_cast<std::size_t>(k)];
        division.append({.label = sharer.name,
                         .share = sharer.numerator / sharer.count,
                         .heirs = heirIdentityOf(sharer.name),
                         .count = sharer.count,
                         .residuary = false});
    }
    // Residuary heirs are listed only when something is left for them.
    const kalan& heirs = state.residuary;
    // When the fixed shares use up the denominator, say 12 of 12, a residuary may still be named
    // but gets no line.
    if (state.fixedTotal < state.shareDenominator) {
        if (!heirs.maleName.empty()) {
            division.append({.label = heirs.maleName,
                             .share = state.maleResidueShare,
                             .heirs = heirIdentityOf(heirs.maleName),
                             .count = heirs.maleCount,
                             .residuary = true});
        }
        if (!heirs.femaleName.empty()) {
            division.append({.label = heirs.femaleName,
                             .share = state.femaleResidueShare,
                             .heirs = heirIdentityOf(heirs.femaleName),
                             .count = heirs.femaleCount,
                             .residuary = true});
        }
    }
    division.awlApplied = state.awlApplied;
    division.denominatorBeforeAwl = state.denominatorBeforeAwl;
    division.raddApplied = state.raddApplied;
    division.spouseMotherFather = state.spouseMotherFatherApplied;
}

std::string reducedShareText(std::int64_t share, std::int64_t denominator) {
    // For 9 over 24 the divisor is 3, giving "3/8". A share of 0 has the denominator itself as
    // divisor, so it prints "0". The denominator must not be zero, as 0 over 0 would divide by
    // zero.
    const std::int64_t common = std::gcd(share, denominator);
    if (denominator / common == 1) {
        return std::to_string(share / common);
    }
    return std::to_string(share / common) + "/" + std::to_string(denominator / common);
}

} // namespace harzel
