// SPDX-License-Identifier: GPL-3.0-or-later
// Successive deaths drawn from the calculation fuzzer's input.
#pragma once

#include <string_view>

namespace harzel::fuzz {

// Draws a chain of up to 11 problems from the bytes (households, deceased,
// links, now and then a count, a line or a reference that is wrong) and
// combines it. Aborts when a refusal has no message or a table breaks its
// invariants: every column adds up to its base, each base a multiple of the
// last, the reduction dividing every amount, every step named.
void fuzzSuccessionChain(std::string_view bytes);

} // namespace harzel::fuzz
