// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a case in a batch line, in the order of the message that lists
// them, and where each stands among them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace harzel::cli::batch {

inline constexpr std::array<std::string_view, 11> caseKeys = {
    "heirs",   "asabe",        "asabeCount", "estate", "funeral", "debts",
    "bequest", "heirsConsent", "kin",        "method", "explain"};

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
};

constexpr std::string_view caseKeyName(CaseKey key) {
    return caseKeys[static_cast<std::size_t>(key)];
}

static_assert(caseKeyName(CaseKey::asabeCount) == "asabeCount");
static_assert(caseKeyName(CaseKey::explain) == "explain" && caseKeys.size() == 11);

} // namespace harzel::cli::batch
