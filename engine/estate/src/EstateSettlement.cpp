// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/EstateSettlement.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace harzel {
namespace {

// A person's amount is the divided estate times a 64-bit share: up to 121 bits.
__extension__ using Wide = __int128;

constexpr std::array<std::string_view, 3> noteTexts = {
    "Borçlar ve masraflar terikeyi aşıyor; vârislere bir şey kalmaz",
    "Vasiyet net terikenin üçte birini aşıyor; vârisler icazet vermediğinden üçte biri ödenir",
    "Vasiyet net terikeyi aşıyor; vârislerin icazetiyle de en çok net terike ödenir",
};

void requireFigure(Kurus figure, const char* name) {
    if (figure < 0 || figure > largestAmount) {
        throw std::invalid_argument(std::string("settleEstate: ") + name +
                                    " is outside 0 to largestAmount");
    }
}

void requireShares(std::span<const LineShare> lines, std::int64_t denominator) {
    if (denominator < 1) {
        throw std::invalid_argument("settleEstate: the denominator is below 1");
    }
    Wide total = 0;
    for (const LineShare& line : lines) {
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

} // namespace

std::string_view estateNoteText(EstateNote note) {
    return noteTexts.at(static_cast<std::size_t>(note));
}

EstateSettlement settleEstate(const EstateFigures& figures, std::span<const LineShare> lines,
                              std::int64_t denominator) {
    requireFigure(figures.gross, "the estate");
    requireFigure(figures.funeral, "the funeral costs");
    requireFigure(figures.debts, "the debts");
    requireFigure(figures.bequest, "the bequest");
    requireShares(lines, denominator);

    EstateSettlement settlement;
    settlement.entered = figures;
    settlement.lines.resize(lines.size());
    // The funeral costs come before the debts: when the estate does not
    // cover both, the debts get what the funeral leaves.
    settlement.funeralPaid = std::min(figures.funeral, figures.gross);
    settlement.debtsPaid = std::min(figures.debts, figures.gross - settlement.funeralPaid);
    if (figures.funeral + figures.debts > figures.gross) {
        settlement.note = EstateNote::deductionsExceedEstate;
        return settlement;
    }
    settlement.net = figures.gross - figures.funeral - figures.debts;
    payBequest(settlement);
    settlement.divided = settlement.net - settlement.bequestPaid;

    Kurus given = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Cut to the kuruş; the shares never exceed the whole, so neither
        // does any amount.
        LineAmount& amount = settlement.lines[i];
        amount.perPerson =
            static_cast<Kurus>(Wide{settlement.divided} * lines[i].share / denominator);
        amount.total = static_cast<Kurus>(Wide{amount.perPerson} * lines[i].count);
        given += amount.total;
    }
    settlement.distributed = given;
    settlement.remainder = settlement.divided - given;
    return settlement;
}

EstateSettlement settleDivision(const EstateFigures& figures, const Division& division) {
    const std::span<const DivisionLine> lines = division.lines();
    std::vector<LineShare> shares(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        shares[i] = {lines[i].count, lines[i].share};
    }
    EstateSettlement settlement = settleEstate(figures, shares, division.denominator);
    // With nobody to inherit, what the heirs would share goes to the treasury
    // whole: there is no person whose amount is cut to the kuruş.
    if (division.toTreasury()) {
        settlement.treasury = settlement.remainder;
        settlement.remainder = 0;
    }
    return settlement;
}

} // namespace harzel
