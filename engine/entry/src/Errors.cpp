// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Errors.h"

#include "harzel/Refusal.h"

namespace harzel {

// One source for each message: the refusal value composes it.
ConversionError::ConversionError(std::string_view text)
    : CalculationError(refusalMessage({RefusalKind::notInteger, text, {}, 0})) {}

NegativeCountError::NegativeCountError(std::string_view text)
    : CalculationError(refusalMessage({RefusalKind::negativeCount, text, {}, 0})) {}

TooManyPersonsError::TooManyPersonsError(std::string_view caption, std::int32_t mostPersons,
                                         std::string_view text)
    : CalculationError(refusalMessage({RefusalKind::tooManyPersons, text, caption, mostPersons})) {}

HusbandAndWivesError::HusbandAndWivesError()
    : CalculationError(refusalMessage({RefusalKind::husbandAndWives, {}, {}, 0})) {}

NoClassSelectedError::NoClassSelectedError()
    : CalculationError(refusalMessage({RefusalKind::noClassSelected, {}, {}, 0})) {}

CountsTooLargeError::CountsTooLargeError()
    : CalculationError("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor") {}

} // namespace harzel
