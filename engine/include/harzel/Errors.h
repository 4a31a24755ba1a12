// The errors a user can cause with what he types. Each carries the text that
// the user is shown; the front ends add the closing period.
#pragma once

#include <stdexcept>
#include <string>

namespace harzel {

class CalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An entry that is not a whole number: "'%s' is not a valid integer value".
class ConversionError : public CalculationError {
public:
    explicit ConversionError(const std::string& text);
};

// A count below zero: "Kişi sayısı eksi olamaz: '%s'".
class NegativeCountError : public CalculationError {
public:
    explicit NegativeCountError(const std::string& text);
};

// Counts so large that the shares cannot be expressed in 32-bit whole numbers.
class CountsTooLargeError : public CalculationError {
public:
    CountsTooLargeError();
};

} // namespace harzel
