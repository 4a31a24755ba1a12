// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Errors.h"

#include "Join.h"
#include "harzel/EchoedValue.h"
#include "harzel/HeirClasses.h"

#include <array>

namespace harzel {
namespace {

// The most persons a limited class may hold, in words.
std::string_view inWords(std::int32_t mostPersons) {
    // The position of a word is the number it stands for, from 0 to 4.
    static constexpr std::array<std::string_view, 5> words = {"sıfır", "bir", "iki", "üç", "dört"};
    // A limit above 4, or a negative one turned into a huge index, makes at() throw
    // std::out_of_range instead of reading past the table.
    return words.at(static_cast<std::size_t>(mostPersons));
}

} // namespace

// The optional index tells the catcher which heir class the error belongs to; it stays empty when
// the error concerns no particular class.
CalculationError::CalculationError(const std::string& message, std::optional<std::size_t> heirClass)
    : std::runtime_error(message), heirClass_(heirClass) {}

ConversionError::ConversionError(std::string_view text)
    : CalculationError(join("'", echoedValue(text), "' bir tam sayı değil")) {}

// The index is used twice: to name the box in the message and to store the class. An index outside
// the table throws std::out_of_range while the message is being built.
ConversionError::ConversionError(std::string_view text, std::size_t heirClass)
    : CalculationError(join(heirClasses.at(heirClass).turkishName, " kutusundaki '",
                            echoedValue(text), "' bir tam sayı değil"),
                       heirClass) {}

NegativeCountError::NegativeCountError(std::string_view text, std::optional<std::size_t> heirClass)
    : CalculationError(join("Kişi sayısı eksi olamaz: '", echoedValue(text), "'"), heirClass) {}

// With the caption "Babası" and a limit of 1 the message begins "Babası en çok bir kişi olabilir".
// The limit has to be one that inWords has a word for.
TooManyPersonsError::TooManyPersonsError(std::string_view caption, std::int32_t mostPersons,
                                         std::string_view text,
                                         std::optional<std::size_t> heirClass)
    : CalculationError(join(caption, " en çok ", inWords(mostPersons), " kişi olabilir: '",
                            echoedValue(text), "'"),
                       heirClass) {}

HusbandAndWivesError::HusbandAndWivesError()
    : CalculationError("Zevc ile zevce birlikte yazılamaz") {}

NoClassSelectedError::NoClassSelectedError()
    : CalculationError("Lütfen listeden bir sınıf işaretleyiniz") {}

CountsTooLargeError::CountsTooLargeError()
    : CalculationError("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor") {}

} // namespace harzel
