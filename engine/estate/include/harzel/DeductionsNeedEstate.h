// SPDX-License-Identifier: GPL-3.0-or-later
// The funeral costs (teçhiz ve tekfin), the debts and the bequest (vasiyet)
// come off an estate, and the heirs' consent (icazet) is to a bequest paid
// from one: given without an estate, none of them has anything to come off,
// and the case is refused with the one message every front end shows.
#pragma once

#include <optional>
#include <string_view>

namespace harzel {

// Which of the deductions were given beside the estate, or not.
struct DeductionsGiven {
    bool funeral = false;
    bool debts = false;
    bool bequest = false;
    bool heirsConsent = false;

    constexpr bool any() const { return funeral || debts || bequest || heirsConsent; }
};

// The refusal, without a closing period: the fields named as the windows
// caption them.
inline constexpr std::string_view deductionsNeedEstateMessage =
    "Teçhiz ve tekfin masrafları, borçlar, vasiyet ve icazet ancak terike ile birlikte "
    "girilebilir";

// The message when deductions are given without an estate, else nothing.
constexpr std::optional<std::string_view> deductionsRefusal(bool estateGiven,
                                                            DeductionsGiven given) {
    if (!estateGiven && given.any()) {
        return deductionsNeedEstateMessage;
    }
    return std::nullopt;
}

} // namespace harzel
