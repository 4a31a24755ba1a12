// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinDivision.h"

#include "KinShares.h"

#include <algorithm>

namespace harzel {
namespace {

using kin::Claim;
using kin::Fraction;
using kin::Group;

// The spouse's fraction of the whole estate, per person: the full half or
// fourth beside the kin, everything (per wife 1/n) when the rest returns.
Fraction spouseShare(KinSpouse spouse, bool kinPresent) {
    // Callers must have a spouse present: with no husband, wives is then at least 1 and neither
    // denominator below can be zero.
    if (spouse.husband > 0) {
        return kinPresent ? Fraction{1, 2} : Fraction{1, 1};
    }
    // The wives share one fourth, so 3 wives beside kin take 1/12 each. The count is widened
    // before the multiplication so that 4 * wives is formed in 64 bits.
    return kinPresent ? Fraction{1, 4 * std::int64_t{spouse.wives}}
                      : Fraction{1, std::int64_t{spouse.wives}};
}

// Makes one claim per entry in the same order. Entries with nobody on them stay in the list,
// marked absent and with amount 0, because divideChecked later pairs claims, fractions and lines
// by index.
std::vector<Claim> claimsOf(const std::vector<CheckedKinEntry>& entries) {
    std::vector<Claim> claims;
    claims.reserve(entries.size());
    for (const CheckedKinEntry& entry : entries) {
        Claim claim{entry.path, entry.kinClass, entry.count, {}, KinReason::none};
        if (entry.count == 0) {
            claim.reason = KinReason::absent;
        }
        claims.push_back(claim);
    }
    return claims;
}

// The nearest class present takes all; every farther one is marked.
void divideKin(std::vector<Claim>& claims, KinMethod method) {
    // A Group holds pointers into `claims`, so the vector must not grow or move while they are in
    // use. Through them divideClass writes amounts and reasons straight into the caller's claims.
    Group present;
    for (Claim& claim : claims) {
        if (claim.count > 0) {
            present.push_back(&claim);
        }
    }
    // The minimum of an empty range is undefined, so this runs only when somebody is present;
    // divideChecked tests kinPresent first.
    const KinClass nearest =
        std::ranges::min(present, {}, [](const Claim* c) { return c->kinClass; })->kinClass;
    Group nearestClass;
    for (Claim* claim : present) {
        if (claim->kinClass == nearest) {
            nearestClass.push_back(claim);
        } else {
            claim->reason = KinReason::nearerClass;
        }
    }
    kin::divideClass(nearestClass, method);
}

// Divides a case whose entries passed the checks; throws kin::Overflow.
void divideChecked(KinSpouse spouse, KinMethod method, const std::vector<CheckedKinEntry>& entries,
                   Division& division) {
    std::vector<Claim> claims = claimsOf(entries);
    const bool kinPresent = std::ranges::any_of(claims, [](const Claim& c) { return c.count > 0; });
    const bool spousePresent = spouse.husband > 0 || spouse.wives > 0;

    // The caller may pass in a division that still holds an earlier case, so it is emptied before
    // anything is written.
    division.clear();
    division.kin = KinDecision{.outcome = kinPresent      ? KinOutcome::division
                                          : spousePresent ? KinOutcome::raddToSpouse
                                                          : KinOutcome::treasury,
                               .method = method};

    Fraction kinPortion{1, 1};
    Fraction perSpouse{0, 1};
    std::int32_t spouses = 0;
    if (spousePresent) {
        perSpouse = spouseShare(spouse, kinPresent);
        spouses = spouse.husband > 0 ? 1 : spouse.wives;
        // What the kin divide is the estate less all the spouses' shares: for 3 wives, 1 - 3 ×
        // 1/12 = 3/4. Without kin it comes to 0 and no claim uses it.
        kinPortion = kinPortion - perSpouse * Fraction{spouses, 1};
    }
    if (kinPresent) {
        divideKin(claims, method);
    }

    // Each person's fraction of the estate, then one denominator for all.
    std::vector<Fraction> perPerson;
    perPerson.reserve(claims.size());
    // Starting from the spouse's denominator lets the common one carry that share too. A husband
    // beside claims of 2/3 and 1/3 gives 1/2, 1/3 and 1/6, so the denominator is 6 and the shares
    // are 3, 2 and 1.
    std::int64_t denominator = spousePresent ? perSpouse.den : 1;
    for (const Claim& claim : claims) {
        // The amount belongs to all persons of the claim together, hence the division by count. An
        // absent claim has amount 0 and takes the first branch, so 1/0 is never formed.
        const Fraction share = claim.amount.num == 0
                                   ? Fraction{0, 1}
                                   : kinPortion * claim.amount * Fraction{1, claim.count};
        perPerson.push_back(share);
        denominator = kin::lcm(denominator, share.den);
    }
    // The common denominator is a multiple of each f.den, so this division leaves no remainder and
    // the share stays exact.
    const auto over = [denominator](Fraction f) {
        return kin::narrow(kin::Wide{f.num} * (denominator / f.den));
    };
    division.denominator = denominator;
    if (spousePresent) {
        const Label label = spouse.husband > 0 ? "ZEVC" : "ZEVCE";
        // The spouse's line has to come first: kinSpouseLine looks only at the front line and
        // knows it by its empty kin path.
        division.append({.label = label,
                         .share = over(perSpouse),
                         .heirs = heirIdentityOf(label),
                         .count = spouses});
    }
    for (std::size_t i = 0; i < claims.size(); ++i) {
        const Claim& claim = claims[i];
        division.append({.label = storedKinReportLabel(claim.path),
                         .share = over(perPerson[i]),
                         .heirs = {.kin = claim.path},
                         .count = claim.count,
                         .kinReason = claim.reason,
                         .kinClass = claim.kinClass});
    }
}

} // namespace

// A case refused by the check leaves `division` as it was, while an overflow can leave it cleared
// or partly filled. Read it only when nothing is returned.
std::optional<KinRefusal> divideDistantKindredOrRefuse(KinSpouse spouse,
                                                       std::span<const KinEntry> entries,
                                                       KinMethod method, Division& division,
                                                       std::vector<CheckedKinEntry>& checked) {
    if (std::optional<KinRefusal> refused = checkKinCaseOrRefuse(spouse, entries, checked)) {
        return refused;
    }
    try {
        divideChecked(spouse, method, checked, division);
    } catch (const kin::Overflow&) {
        return KinRefusal{KinFault::overflow, 0, {}};
    }
    return std::nullopt;
}

Division divideDistantKindred(const KinCase& kinCase) {
    Division division;
    std::vector<CheckedKinEntry> checked;
    if (const std::optional<KinRefusal> refused = divideDistantKindredOrRefuse(
            kinCase.spouse, kinCase.entries, kinCase.method, division, checked)) {
        throw KinRefusedError(*refused);
    }
    return division;
}

const DivisionLine* kinSpouseLine(const Division& division) {
    const std::span<const DivisionLine> lines = division.lines();
    return !lines.empty() && lines.front().heirs.kin.empty() ? &lines.front() : nullptr;
}

// Skips the front line only if it is the spouse's; an empty division gives an empty span.
std::span<const DivisionLine> kinLines(const Division& division) {
    return division.lines().subspan(kinSpouseLine(division) != nullptr ? 1 : 0);
}

} // namespace harzel
