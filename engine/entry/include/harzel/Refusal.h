// SPDX-License-Identifier: GPL-3.0-or-later
// Why an entry or a household is refused, as a value: what the steps that
// read the entries and check the household return instead of throwing, so
// that a batch refusing many lines pays no unwinding. The message is the one
// the matching CalculationError carries (Errors.h); the throwing steps throw
// that error from this value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace harzel {

enum class RefusalKind {
    notInteger,      // "Oğlu kutusundaki 'iki' bir tam sayı değil"
    negativeCount,   // "Kişi sayısı eksi olamaz: '%s'"
    tooManyPersons,  // "Babası en çok bir kişi olabilir: '2'"
    husbandAndWives, // "Zevc ile zevce birlikte yazılamaz"
    noClassSelected, // "Lütfen listeden bir sınıf işaretleyiniz"
};

struct Refusal {
    RefusalKind kind = RefusalKind::notInteger;
    std::string_view text;        // the typed text, quoted in the message; lives with the entries
    std::string_view caption;     // the class of a tooManyPersons refusal
    std::int32_t mostPersons = 0; // the most that class may hold
    // The heir class (its index in heirClasses) whose box holds the text, so
    // that a window can take the user to that box; none for the residuary
    // count and the household's refusals.
    std::optional<std::size_t> heirClass;
};

// Nothing when the step went through, or why it was refused.
using Refused = std::optional<Refusal>;

// The message without its closing period, appended to out.
void appendRefusalMessage(std::string& out, const Refusal& refusal);

std::string refusalMessage(const Refusal& refusal);

// Throws the CalculationError of Errors.h that carries the same message.
[[noreturn]] void throwRefusal(const Refusal& refusal);

} // namespace harzel
