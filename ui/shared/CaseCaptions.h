// SPDX-License-Identifier: GPL-3.0-or-later
// Captions that more than one window shows, written once.
#pragma once

// The heirs' consent (icazet) to a bequest above a third, as a check box.
inline constexpr const char* consentCaption =
    "Vârisler, vasiyetin üçte birini aşan kısmına icazet veriyor";
