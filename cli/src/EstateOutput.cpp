// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstateOutput.h"

#include "harzel/Hundredths.h"

#include <utility>

namespace harzel::cli {
namespace {

// Writes a settlement's figures as text lines or as one JSON member. The text goes straight into
// the string, while the JSON is written through a cursor into room computed beforehand, so the
// size computed and the pieces written must change together.
void appendFigure(std::string& out, std::string_view caption, Kurus amount) {
    out += caption;
    out += "  ";
    appendHundredths(out, amount);
    out += '\n';
}

} // namespace

void appendEstateText(std::string& out, const EstateSettlement& settlement) {
    const EstateFigures& entered = settlement.entered;
    appendFigure(out, amountFieldCaption(AmountField::estate), entered.gross);
    appendFigure(out, amountFieldCaption(AmountField::funeral), entered.funeral);
    appendFigure(out, amountFieldCaption(AmountField::debts), entered.debts);
    // Shown only when the estate did not cover these two; otherwise the amounts paid would repeat
    // the amounts entered.
    if (deductionsCutShort(settlement)) {
        appendFigure(out, funeralPaidCaption, settlement.funeralPaid);
        appendFigure(out, debtsPaidCaption, settlement.debtsPaid);
    }
    appendFigure(out, netEstateCaption, settlement.net);
    appendFigure(out, amountFieldCaption(AmountField::bequest), entered.bequest);
    appendFigure(out, bequestPaidCaption, settlement.bequestPaid);
    appendFigure(out, dividedCaption, settlement.divided);
    if (settlement.note) {
        out += estateNoteText(*settlement.note);
        out += ".\n";
    }
}

void appendEstateJson(std::string& out, const EstateSettlement& settlement) {
    const EstateFigures& entered = settlement.entered;
    // Each figure's key is written with the quote that closes the figure
    // before it, so that a figure takes two appends.
    const std::pair<std::string_view, Kurus> figures[] = {
        {",\"estate\":{\"gross\":\"", entered.gross},
        {"\",\"funeral\":\"", entered.funeral},
        {"\",\"funeralPaid\":\"", settlement.funeralPaid},
        {"\",\"debts\":\"", entered.debts},
        {"\",\"debtsPaid\":\"", settlement.debtsPaid},
        {"\",\"bequestAsked\":\"", entered.bequest},
        {"\",\"bequestPaid\":\"", settlement.bequestPaid},
        {"\",\"net\":\"", settlement.net},
        {"\",\"divided\":\"", settlement.divided},
        {"\",\"remainder\":\"", settlement.remainder},
    };
    for (const auto& [key, amount] : figures) {
        out += key;
        appendHundredths(out, amount);
    }
    out += "\",";
    // The notes are the engine's own sentences: nothing in them needs an
    // escape in JSON.
    if (settlement.note) {
        out += "\"note\":\"";
        out += estateNoteText(*settlement.note);
        out += ".\"}";
    } else {
        out += "\"note\":null}";
    }
}

} // namespace harzel::cli
