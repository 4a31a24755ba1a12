// SPDX-License-Identifier: GPL-3.0-or-later
#include "Money.h"

#include "InputError.h"
#include "harzel/EchoedValue.h"

#include <array>
#include <optional>
#include <string>

namespace harzel::cli {
namespace {

// How the command line names a field in its messages: as the subject of a
// sentence, and as its object ("terikeyi ... yazın").
struct FieldWords {
    std::string_view subject;
    std::string_view object;
};

constexpr std::array<FieldWords, 4> fieldWords = {{
    {"Terike", "terikeyi"},
    {"Cenaze giderleri", "cenaze giderlerini"},
    {"Borçlar", "borçları"},
    {"Vasiyet", "vasiyeti"},
}};

void appendRefusal(std::string& message, AmountProblem problem, std::string_view text,
                   AmountField field) {
    // Appended piece by piece: GCC 12 flags chains of + on strings with a
    // false -Wrestrict at -O3.
    const FieldWords& words = fieldWords.at(static_cast<std::size_t>(field));
    const auto quote = [&] { message.append("'").append(echoedValue(text)).append("'"); };
    switch (problem) {
    case AmountProblem::none:
        break;
    case AmountProblem::malformed:
        quote();
        message.append(" geçerli bir tutar değil; ").append(words.object);
        message += " 1250000 ya da 1250000.50 gibi yazın";
        break;
    case AmountProblem::negative:
        message.append(words.subject).append(" eksi olamaz: ");
        quote();
        break;
    case AmountProblem::tooLarge:
        message.append(words.subject).append(" ");
        quote();
        message.append(" çok büyük; en çok 999999999999999.99 olabilir");
        break;
    }
}

} // namespace

std::optional<Kurus> amountOrRefuse(std::string_view text, AmountField field,
                                    std::string& refusal) {
    const AmountReading reading = readAmount(text, AmountNotation::plain);
    if (!reading.ok()) {
        appendRefusal(refusal, reading.problem, text, field);
        return std::nullopt;
    }
    return reading.kurus;
}

Kurus readAmountOption(std::string_view text, AmountField field) {
    std::string refusal;
    const std::optional<Kurus> amount = amountOrRefuse(text, field, refusal);
    if (!amount) {
        throw InputError(refusal);
    }
    return *amount;
}

bool readFiguresOrRefuse(std::string_view estate, const EstateDeductions& deductions,
                         EstateFigures& figures, std::string& refusal) {
    const auto read = [&](std::string_view text, AmountField field, Kurus& amount) {
        const std::optional<Kurus> reading = amountOrRefuse(text, field, refusal);
        amount = reading.value_or(0);
        return reading.has_value();
    };
    const auto readGiven = [&](const std::optional<std::string>& text, AmountField field,
                               Kurus& amount) {
        amount = 0;
        return !text || read(*text, field, amount);
    };
    figures = {};
    figures.heirsConsent = deductions.heirsConsent.value_or(false);
    return read(estate, AmountField::estate, figures.gross) &&
           readGiven(deductions.funeral, AmountField::funeral, figures.funeral) &&
           readGiven(deductions.debts, AmountField::debts, figures.debts) &&
           readGiven(deductions.bequest, AmountField::bequest, figures.bequest);
}

EstateFigures readFigures(std::string_view estate, const EstateDeductions& deductions) {
    EstateFigures figures;
    std::string refusal;
    if (!readFiguresOrRefuse(estate, deductions, figures, refusal)) {
        throw InputError(refusal);
    }
    return figures;
}

} // namespace harzel::cli
