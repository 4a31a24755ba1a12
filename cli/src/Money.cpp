// SPDX-License-Identifier: GPL-3.0-or-later
#include "Money.h"

#include "InputError.h"
#include "harzel/EchoedValue.h"

#include <array>
#include <string>

namespace harzel::cli {
namespace {

// How the command line names a field in its messages.
struct FieldWords {
    std::string_view name;
    // The verb that agrees with the name: "The estate ... is too large", but "The debts ... are
    // too large".
    std::string_view is;
};

// Indexed by the value of AmountField, so the order here must follow that enumeration; at() throws
// for a value beyond the four.
constexpr std::array<FieldWords, 4> fieldWords = {{
    {"estate", "is"},
    {"funeral costs", "are"},
    {"debts", "are"},
    {"bequest", "is"},
}};

std::string refusal(AmountProblem problem, std::string_view text, AmountField field) {
    // Appended piece by piece: GCC 12 flags chains of + on strings with a
    // false -Wrestrict at -O3.
    const FieldWords& words = fieldWords.at(static_cast<std::size_t>(field));
    std::string message;
    const auto quote = [&] { message.append("'").append(echoedValue(text)).append("'"); };
    switch (problem) {
    case AmountProblem::none:
        break;
    case AmountProblem::malformed:
        quote();
        message.append(" is not a valid amount; write the ").append(words.name);
        message += " like 1250000 or 1250000.50";
        break;
    case AmountProblem::negative:
        message.append("The ").append(words.name).append(" cannot be negative: ");
        quote();
        break;
    case AmountProblem::tooLarge:
        message.append("The ").append(words.name).append(" ");
        quote();
        message.append(" ").append(words.is).append(
            " too large; the largest is 999999999999999.99");
        break;
    }
    return message;
}

} // namespace

Kurus readAmountOption(std::string_view text, AmountField field) {
    const AmountReading reading = readAmount(text, AmountNotation::plain);
    if (!reading.ok()) {
        throw InputError(refusal(reading.problem, text, field));
    }
    return reading.kurus;
}

EstateFigures readFigures(std::string_view estate, const EstateDeductions& deductions) {
    const auto read = [](const std::optional<std::string>& text, AmountField field) {
        return text ? readAmountOption(*text, field) : 0;
    };
    EstateFigures figures;
    figures.gross = readAmountOption(estate, AmountField::estate);
    figures.funeral = read(deductions.funeral, AmountField::funeral);
    figures.debts = read(deductions.debts, AmountField::debts);
    figures.bequest = read(deductions.bequest, AmountField::bequest);
    figures.heirsConsent = deductions.heirsConsent.value_or(false);
    return figures;
}

} // namespace harzel::cli
