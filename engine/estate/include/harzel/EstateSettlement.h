// SPDX-License-Identifier: GPL-3.0-or-later
// The settlement of an estate in money, in the order of the law: the funeral
// costs (teçhiz ve tekfin) first, then the debts, then the bequest up to a
// third of what remains unless the heirs consent, then the rest divided among
// the heirs by the division's shares, each person's amount cut to the kuruş.
#pragma once

#include "harzel/Amounts.h"
#include "harzel/Division.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace harzel {

// The amounts as entered, each between 0 and largestAmount.
struct EstateFigures {
    Kurus gross = 0;   // the estate (terike)
    Kurus funeral = 0; // teçhiz ve tekfin
    Kurus debts = 0;
    Kurus bequest = 0;         // the bequest asked (vasiyet)
    bool heirsConsent = false; // icazet: the heirs allow a bequest above a third
};

// One line of a division: how many persons, and each person's share over the
// division's denominator. Shares and the denominator take 64 bits, as the
// distant kindred need.
struct LineShare {
    std::int32_t count = 0;
    std::int64_t share = 0;
};

// What one line of the division receives: each person's amount, cut to the
// kuruş, and the line's whole (the amount times the count).
struct LineAmount {
    Kurus perPerson = 0;
    Kurus total = 0;
};

// Why the amounts are not simply what was entered.
enum class EstateNote {
    deductionsExceedEstate, // nothing is divided
    bequestCutToThird,      // no consent: a third of the net estate is paid
    bequestCutToNet,        // consent, but the bequest is above the net estate
};

// The note's Turkish text, without the closing period.
std::string_view estateNoteText(EstateNote note);

// The captions of the settlement's figures besides the fields' own
// (amountFieldCaption).
inline constexpr std::string_view funeralPaidCaption = "Ödenen teçhiz ve tekfin";
inline constexpr std::string_view debtsPaidCaption = "Ödenen borçlar";
inline constexpr std::string_view netEstateCaption = "Net terike";
inline constexpr std::string_view bequestPaidCaption = "Ödenen vasiyet";
inline constexpr std::string_view dividedCaption = "Vârislere kalan";
// The kuruş that cutting every person's amount to the kuruş leaves over.
inline constexpr std::string_view remainderCaption = "Kuruşa yuvarlamadan artan";
// What goes to the public treasury when nobody inherits.
inline constexpr std::string_view treasuryCaption = "Beytülmâle kalan";

struct EstateSettlement {
    EstateFigures entered;
    // What the estate pays of the funeral costs and then of the debts: all of
    // them unless they exceed the estate.
    Kurus funeralPaid = 0;
    Kurus debtsPaid = 0;
    Kurus net = 0; // gross − funeral − debts, zero when they exceed the estate
    Kurus bequestPaid = 0;
    Kurus divided = 0;             // net − bequestPaid: what the heirs share
    std::vector<LineAmount> lines; // in the order of the division's lines
    Kurus distributed = 0;         // what all the lines receive together
    // The kuruş that cutting each person's amount leaves undistributed; with
    // it everything adds up to the gross estate.
    Kurus remainder = 0;
    // With nobody to inherit, not even among the distant kindred, what the
    // heirs would share goes to the treasury (beytülmâl).
    Kurus treasury = 0;
    std::optional<EstateNote> note;
};

// Whether the estate could not pay the funeral costs and the debts in full,
// so that what was paid is shown beside what was asked.
inline bool deductionsCutShort(const EstateSettlement& settlement) {
    return settlement.funeralPaid != settlement.entered.funeral ||
           settlement.debtsPaid != settlement.entered.debts;
}

// Settles the estate for a division whose lines' shares are over
// `denominator`. Throws std::invalid_argument for figures outside 0 to
// largestAmount, a denominator below 1, a negative count or share, or lines
// whose shares add up to more than the denominator.
EstateSettlement settleEstate(const EstateFigures& figures, std::span<const LineShare> lines,
                              std::int64_t denominator);

// The same over the lines of a division, in their order: what both the window
// and the command line settle. A division among the distant kindred that
// leaves the estate to the treasury gives it `treasury`.
EstateSettlement settleDivision(const EstateFigures& figures, const Division& division);

// The same two into a settlement that a batch keeps from case to case: only
// the storage of its lines is reused.
void settleEstate(const EstateFigures& figures, std::span<const LineShare> lines,
                  std::int64_t denominator, EstateSettlement& settlement);
void settleDivision(const EstateFigures& figures, const Division& division,
                    EstateSettlement& settlement);

} // namespace harzel
