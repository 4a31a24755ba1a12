// SPDX-License-Identifier: GPL-3.0-or-later
// The errors a user can cause with what he types. Each carries the text that
// the user is shown; the front ends add the closing period. A typed text is
// quoted as echoedValue shows it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace harzel {

class CalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An entry that is not a whole number: "'%s' is not a valid integer value".
class ConversionError : public CalculationError {
public:
    explicit ConversionError(std::string_view text);
};

// A count below zero: "Kişi sayısı eksi olamaz: '%s'".
class NegativeCountError : public CalculationError {
public:
    explicit NegativeCountError(std::string_view text);
};

// More persons than a class can have, e.g. "Babası en çok bir kişi olabilir:
// '2'": the caption of the entry, the most it may hold in words, the text.
class TooManyPersonsError : public CalculationError {
public:
    TooManyPersonsError(std::string_view caption, std::int32_t mostPersons, std::string_view text);
};

// A deceased leaves a husband or wives, never both.
class HusbandAndWivesError : public CalculationError {
public:
    HusbandAndWivesError();
};

// Persons of a distant residuary class counted but no class marked.
class NoClassSelectedError : public CalculationError {
public:
    NoClassSelectedError();
};

// Counts so large that the shares cannot be expressed in 32-bit whole numbers.
class CountsTooLargeError : public CalculationError {
public:
    CountsTooLargeError();
};

} // namespace harzel
