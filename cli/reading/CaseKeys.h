// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a case in a batch line, in the order of the message that lists
// them, and where each stands among them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace harzel::cli::batch {

inline constexpr std::array<std::string_view, 17> caseKeys = {
    "heirs",     "asabe",        "asabeCount", "estate",        "funeral",          "debts",
    "bequest",   "heirsConsent", "kin",        "method",        "explain",          "school",
    "classical", "unborn",       "missing",    "hermaphrodite", "hermaphroditeView"};

enum class CaseKey : std::size_t {
    heirs,
    asabe,
    asabeCount,
    estate,
    funeral,
    debts,
    bequest,
    heirsConsent,
    kin,
    method,
    explain,
    // Read by the parser alone: the plain reader leaves a line with them to it.
    school,
    classical,
    unborn,
    missing,
    hermaphrodite,
    hermaphroditeView,
};

constexpr std::string_view caseKeyName(CaseKey key) {
    return caseKeys[static_cast<std::size_t>(key)];
}

static_assert(caseKeyName(CaseKey::asabeCount) == "asabeCount");
static_assert(caseKeyName(CaseKey::explain) == "explain");
static_assert(caseKeyName(CaseKey::hermaphroditeView) == "hermaphroditeView" &&
              caseKeys.size() == 17);

} // namespace harzel::cli::batch
