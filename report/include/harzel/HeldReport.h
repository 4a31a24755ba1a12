// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a division that waits on an heir not yet known: what each
// heir is paid now and what is kept back, then each outcome's division, all
// over the one common denominator; its lines end with CR LF, as the
// division's report does.
#pragma once

#include "harzel/HeldDivision.h"

#include <string>

namespace harzel {

// "Şimdi verilenler" and "Bekletilen", then a heading and a table for each
// outcome ("Oğlan doğarsa:"), then the notes with their sources.
void appendHeldReport(std::string& out, const HeldDivision& division);

std::string heldReportText(const HeldDivision& division);

} // namespace harzel
