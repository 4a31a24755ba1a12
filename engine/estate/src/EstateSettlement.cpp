// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/EstateSettlement.h"

#include "harzel/CheckedArithmetic.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace harzel {
namespace {

// A person's amount is the divided estate times a 64-bit share: up to 121 bits.
using numbers::Wide;

constexpr std::array<std::string_view, 3> noteTexts = {
    "Borçlar ve masraflar terikeyi aşıyor; vârislere bir şey kalmaz",
    "Vasiyet net terikenin üçte birini aşıyor; vârisler icazet vermediğinden üçte biri ödenir",
    "Vasiyet net terikeyi aşıyor; vârislerin icazetiyle de en çok net terike ödenir",
};

[[noreturn]] void throwOutside(const char* name) {
    throw std::invalid_argument(std::string("settleEstate: ") + name +
                                " is outside 0 to largestAmount");
}

// Checked where it is called, the message built only for a figure refused.
inline void requireFigure(Kurus figure, const char* name) {
    if (figure < 0 || figure > largestAmount) {
        throwOutside(name);
    }
}

template <typename Line> void requireShares(std::span<const Line> lines, std::int64_t denominator) {
    if (denominator < 1) {
        throw std::invalid_argument("settleEstate: the denominator is below 1");
    }
    Wide total = 0;
    for (const Line& line : lines) {
        if (line.count < 0 || line.share < 0) {
            throw std::invalid_argument("settleEstate: a count or share is negative");
        }
        total += Wide{line.count} * line.share;
    }
    if (total > denominator) {
        throw std::invalid_argument("settleEstate: the shares add up to more than the whole");
    }
}

// The bequest paid from the net estate, and the note when it is cut.
void payBequest(EstateSettlement& settlement) {
    const EstateFigures& entered = settlement.entered;
    // A third cut to the kuruş: the fraction of a kuruş stays with the heirs.
    const Kurus limit = entered.heirsConsent ? settlement.net : settlement.net / 3;
    settlement.bequestPaid = std::min(entered.bequest, limit);
    if (entered.bequest > limit) {
        settlement.note =
            entered.heirsConsent ? EstateNote::bequestCutToNet : EstateNote::bequestCutToThird;
    }
}

// divided × share / denominator, cut toward zero, for figures that are not
// negative. The product takes up to 121 bits, but for the shares of most
// divisions it fits 64, where the division is far cheaper than in 128.
Kurus cutShare(Kurus divided, std::int64_t share, std::int64_t denominator) {
    if (const std::optional<std::int64_t> product = numbers::product(divided, share)) {
        return *product / denominator;
    }
    return static_cast<Kurus>(Wide{divided} * share / denominator);
}

// settleEstate over lines of any kind with a count and a share: a division's
// own lines are settled where they stand, without a copy of their shares.
template <typename Line>
void settleLines(const EstateFigures& figures, std::span<const Line> lines,
                 std::int64_t denominator, EstateSettlement& settlement) {
    requireFigure(figures.gross, "the estate");
    requireFigure(figures.funeral, "the funeral costs");
    requireFigure(figures.debts, "the debts");
    requireFigure(figures.bequest, "the bequest");
    requireShares(lines, denominator);

    // Everything set afresh but the storage of the lines.
    std::vector<LineAmount> kept = std::move(settlement.lines);
    settlement = EstateSettlement{};
    settlement.lines = std::move(kept);
    settlement.entered = figures;
    settlement.lines.assign(lines.size(), LineAmount{});
    // The funeral costs come before the debts: when the estate does not
    // cover both, the debts get what the funeral leaves.
    settlement.funeralPaid = std::min(figures.funeral, figures.gross);
    settlement.debtsPaid = std::min(figures.debts, figures.gross - settlement.funeralPaid);
    if (figures.funeral + figures.debts > figures.gross) {
        settlement.note = EstateNote::deductionsExceedEstate;
        return;
    }
    settlement.net = figures.gross - figures.funeral - figures.debts;
    payBequest(settlement);
    settlement.divided = settlement.net - settlement.bequestPaid;

    Kurus given = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Cut to the kuruş; the shares never exceed the whole, so neither
        // does any amount.
        LineAmount& amount = settlement.lines[i];
        amount.perPerson = cutShare(settlement.divided, lines[i].share, denominator);
        amount.total = static_cast<Kurus>(Wide{amount.perPerson} * lines[i].count);
        given += amount.total;
    }
    settlement.distributed = given;
    settlement.remainder = settlement.divided - given;
}

} // namespace

std::string_view estateNoteText(EstateNote note) {
    return noteTexts.at(static_cast<std::size_t>(note));
}

void settleEstate(const EstateFigures& figures, std::span<const LineShare> lines,
                  std::int64_t denominator, EstateSettlement& settlement) {
    settleLines(figures, lines, denominator, settlement);
}

EstateSettlement settleEstate(const EstateFigures& figures, std::span<const LineShare> lines,
                              std::int64_t denominator) {
    EstateSettlement settlement;
    settleEstate(figures, lines, denominator, settlement);
    return settlement;
}

void settleDivision(const EstateFigures& figures, const Division& division,
                    EstateSettlement& settlement) {
    settleLines(figures, division.lines(), division.denominator, settlement);
    // With nobody to inherit, what the heirs would share goes to the treasury
    // whole: there is no person whose amount is cut to the kuruş.
    if (division.toTreasury()) {
        settlement.treasury = settlement.remainder;
        settlement.remainder = 0;
    }
}

EstateSettlement settleDivision(const EstateFigures& figures, const Division& division) {
    EstateSettlement settlement;
    settleDivision(figures, division, settlement);
    return settlement;
}

} // namespace harzel
