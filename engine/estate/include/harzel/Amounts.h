// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts of money as the user types them and as they are shown back: whole
// kuruş (hundredths of a lira) in 64 bits, never floating point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace harzel {

using Kurus = std::int64_t;

// 999 999 999 999 999.99 lira: at most 15 digits before the decimal separator
// and two after. Far above any estate, and small enough that an amount times a
// 32-bit share is exact in 128 bits.
inline constexpr Kurus largestAmount = 99'999'999'999'999'999;

// The four amounts of a settlement of the estate, in the order of the law.
enum class AmountField { estate, funeral, debts, bequest };

// How an amount is written.
// - typed, as a Turkish user types it in a window: "1.250.000,50",
//   "1250000,50" or "1250000.50". A comma is always the decimal separator. A
//   point followed by exactly three digits separates thousands (so "1.250" is
//   one thousand two hundred and fifty lira: with at most two decimals it
//   cannot be anything else); a single point followed by one or two digits at
//   the end is the decimal separator. Blanks around the amount and a closing
//   "TL" are allowed, and blank text is zero.
// - plain, as a script writes it on the command line: "1250000" or
//   "1250000.50", digits and at most two decimals after a point, nothing
//   before or after.
enum class AmountNotation { typed, plain };

enum class AmountProblem { none, malformed, negative, tooLarge };

struct AmountReading {
    Kurus kurus = 0; // when problem is none
    AmountProblem problem = AmountProblem::none;

    bool ok() const { return problem == AmountProblem::none; }
};

// Reads an amount; the problem is the first of malformed, negative and too
// large that the text has.
AmountReading readAmount(std::string_view text, AmountNotation notation);

// The field's Turkish name, as its caption in a window: "Terike",
// "Teçhiz ve tekfin masrafları", "Borçlar", "Vasiyet".
std::string_view amountFieldCaption(AmountField field);

// The message shown when the text typed in a field is refused, without the
// closing period, e.g. "Borçlar eksi olamaz: '-5'".
std::string amountRefusal(AmountField field, AmountProblem problem, std::string_view text);

// An amount shown back in lira: 125000050 gives "1.250.000,50 TL".
std::string liraText(Kurus amount);

} // namespace harzel
