// SPDX-License-Identifier: GPL-3.0-or-later
// The errors a user can cause with what he types. Each carries the text that
// the user is shown; the front ends add the closing period. A typed text is
// quoted as echoedValue shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace harzel {

class CalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A refusal of the text in the box of one heir class (its index in
    // heirClasses), so that a window can take the user to that box.
    CalculationError(const std::string& message, std::optional<std::size_t> heirClass);

    // The heir class whose box holds the refused text, when one box does.
    std::optional<std::size_t> heirClass() const { return heirClass_; }

private:
    std::optional<std::size_t> heirClass_;
};

// An entry that is not a whole number: "'iki' bir tam sayı değil".
class ConversionError : public CalculationError {
public:
    explicit ConversionError(std::string_view text);
    // The same in the box of an heir class, named as the entry window names it:
    // "Oğlu kutusundaki 'iki' bir tam sayı değil".
    ConversionError(std::string_view text, std::size_t heirClass);
};

// A count below zero: "Kişi sayısı eksi olamaz: '%s'".
class NegativeCountError : public CalculationError {
public:
    explicit NegativeCountError(std::string_view text,
                                std::optional<std::size_t> heirClass = std::nullopt);
};

// More persons than a class can have, e.g. "Babası en çok bir kişi olabilir:
// '2'": the caption of the entry, the most it may hold in words, the text.
class TooManyPersonsError : public CalculationError {
public:
    TooManyPersonsError(std::string_view caption, std::int32_t mostPersons, std::string_view text,
                        std::optional<std::size_t> heirClass = std::nullopt);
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
