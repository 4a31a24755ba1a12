// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstateOutput.h"

#include "harzel/Hundredths.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace harzel::cli {
namespace {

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

namespace {

// Each figure's key is written with the quote that closes the figure before
// it, so that a figure takes two pieces.
constexpr std::string_view figureKeys[] = {
    ",\"estate\":{\"gross\":\"", "\",\"funeral\":\"",   "\",\"funeralPaid\":\"",
    "\",\"debts\":\"",           "\",\"debtsPaid\":\"", "\",\"bequestAsked\":\"",
    "\",\"bequestPaid\":\"",     "\",\"net\":\"",       "\",\"divided\":\"",
    "\",\"remainder\":\"",
};
constexpr std::string_view noteKey = "\",\"note\":\"";
constexpr std::string_view noteEnd = ".\"}";
constexpr std::string_view noNote = "\",\"note\":null}";

constexpr std::size_t figuresRoom = [] {
    std::size_t room = 0;
    for (std::string_view key : figureKeys) {
        room += key.size() + hundredthsRoom;
    }
    return room + std::max(noteKey.size() + noteEnd.size(), noNote.size());
}();

} // namespace

std::size_t estateJsonRoom(const EstateSettlement& settlement) {
    return figuresRoom + (settlement.note ? estateNoteText(*settlement.note).size() : 0);
}

TextCursor writeEstateJson(TextCursor out, const EstateSettlement& settlement) {
    const EstateFigures& entered = settlement.entered;
    const Kurus figures[] = {
        entered.gross,        entered.funeral,      settlement.funeralPaid, entered.debts,
        settlement.debtsPaid, entered.bequest,      settlement.bequestPaid, settlement.net,
        settlement.divided,   settlement.remainder,
    };
    static_assert(std::size(figures) == std::size(figureKeys));
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        out.put(figureKeys[i]);
        out.putHundredths(figures[i]);
    }
    // The notes are the engine's own sentences: nothing in them needs an
    // escape in JSON.
    if (settlement.note) {
        out.put(noteKey);
        out.put(estateNoteText(*settlement.note));
        out.put(noteEnd);
    } else {
        out.put(noNote);
    }
    return out;
}

void appendEstateJson(std::string& out, const EstateSettlement& settlement) {
    writeWithRoom(out, estateJsonRoom(settlement),
                  [&](TextCursor cursor) { return writeEstateJson(cursor, settlement); });
}

} // namespace harzel::cli
