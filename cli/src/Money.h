// The estate as an amount of money and each person's part of it, in whole
// kuruş (hundredths of a lira) and exact.
#pragma once

#include "harzel/Division.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace harzel::cli {

using Kurus = std::int64_t;

// 999 999 999 999 999.99: far above any estate, and small enough that an
// amount times a share is exact in 128 bits.
inline constexpr Kurus largestEstate = 99'999'999'999'999'999;

// Reads "1250000" or "1250000.50": decimal digits with at most two decimals
// after a point, nothing before or after. Throws InputError for a malformed,
// negative or too large amount.
Kurus readEstate(std::string_view text);

// What each person of each line of the division receives, and the kuruş that
// cutting every part to the kuruş leaves undistributed: the parts of all
// persons plus the remainder are the estate.
struct Amounts {
    std::array<Kurus, divisionLineRoom> perPerson{}; // by the index in Division::lines()
    Kurus remainder = 0;
};

// Each person's part is estate × share / denominator, cut to the kuruş.
Amounts distribute(Kurus estate, const Division& division);

} // namespace harzel::cli
