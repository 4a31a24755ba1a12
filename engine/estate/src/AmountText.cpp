// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Amounts.h"
#include "harzel/EchoedValue.h"
#include "harzel/Hundredths.h"

#include <array>

namespace harzel {
namespace {

// Builds the Turkish texts for amounts: a field's caption, the refusal that opens with that
// caption, and the lira form that the refusal also uses to state the upper limit. The captions are
// indexed by AmountField, so their order must follow its enumerators.
constexpr std::array<std::string_view, 4> fieldCaptions = {
    "Terike",
    "Teçhiz ve tekfin masrafları",
    "Borçlar",
    "Vasiyet",
};

} // namespace

std::string_view amountFieldCaption(AmountField field) {
    return fieldCaptions.at(static_cast<std::size_t>(field));
}

std::string amountRefusal(AmountField field, AmountProblem problem, std::string_view text) {
    // Appended piece by piece: GCC 12 flags chains of + on strings with a
    // false -Wrestrict at -O3.
    std::string message(amountFieldCaption(field));
    // Captures by reference, so each call adds to message at the point the sentence has reached.
    const auto quote = [&] { message.append("'").append(echoedValue(text)).append("'"); };
    switch (problem) {
    case AmountProblem::none:
        // Drops the caption already placed in message: no problem gives an empty text.
        return {};
    case AmountProblem::malformed:
        message += " için yazılan ";
        quote();
        message += " geçerli bir tutar değil; 1.250.000,50 gibi yazın";
        break;
    case AmountProblem::negative:
        message += " eksi olamaz: ";
        quote();
        break;
    case AmountProblem::tooLarge:
        message += " için yazılan ";
        quote();
        // The limit comes from the constant and reads "999.999.999.999.999,99 TL".
        message.append(" çok büyük; en çok ").append(liraText(largestAmount)).append(" olabilir");
        break;
    }
    return message;
}

std::string liraText(Kurus amount) {
    return turkishHundredths(amount) + " TL";
}

} // namespace harzel
