#include "harzel/Errors.h"

namespace harzel {

ConversionError::ConversionError(const std::string& text)
    : CalculationError("'" + text + "' is not a valid integer value") {}

NegativeCountError::NegativeCountError(const std::string& text)
    : CalculationError("Kişi sayısı eksi olamaz: '" + text + "'") {}

CountsTooLargeError::CountsTooLargeError()
    : CalculationError("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor") {}

} // namespace harzel
