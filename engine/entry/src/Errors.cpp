// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Errors.h"

#include "harzel/Refusal.h"

namespace harzel {

// Builds the exceptions thrown when an entry or a calculation is refused. Most constructors here
// put their facts into a refusal value, let refusalMessage turn it into text, and pass that text
// to CalculationError, which hands it to std::runtime_error and keeps the optional heir class
// beside it.
CalculationError::CalculationError(const std::string& message, std::optional<std::size_t> heirClass)
    : std::runtime_error(message), heirClass_(heirClass) {}

// One source for each message: the refusal value composes it.
ConversionError::ConversionError(std::string_view text)
    : CalculationError(refusalMessage({RefusalKind::notInteger, text, {}, 0, std::nullopt})) {}

// The class index goes to two places: into the refusal, for the message, and into the base, for
// the code that catches the error. Both must get the same index.
ConversionError::ConversionError(std::string_view text, std::size_t heirClass)
    : CalculationError(refusalMessage({RefusalKind::notInteger, text, {}, 0, heirClass}),
                       heirClass) {}

NegativeCountError::NegativeCountError(std::string_view text, std::optional<std::size_t> heirClass)
    : CalculationError(refusalMessage({RefusalKind::negativeCount, text, {}, 0, heirClass}),
                       heirClass) {}

TooManyPersonsError::TooManyPersonsError(std::string_view caption, std::int32_t mostPersons,
                                         std::string_view text,
                                         std::optional<std::size_t> heirClass)
    : CalculationError(
          refusalMessage({RefusalKind::tooManyPersons, text, caption, mostPersons, heirClass}),
          heirClass) {}

HusbandAndWivesError::HusbandAndWivesError()
    : CalculationError(refusalMessage({RefusalKind::husbandAndWives, {}, {}, 0, std::nullopt})) {}

NoClassSelectedError::NoClassSelectedError()
    : CalculationError(refusalMessage({RefusalKind::noClassSelected, {}, {}, 0, std::nullopt})) {}

// Its fixed text needs no entry, caption or class, so no refusal value is built.
CountsTooLargeError::CountsTooLargeError()
    : CalculationError("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor") {}

} // namespace harzel
