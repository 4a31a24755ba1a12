// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a division that waits on an heir not yet known: what each
// heir is paid now and what is kept back, then each outcome's division, all
// over the one common denominator, then the rules with their sources. As
// text its lines end with CR LF, as the division's report does; the command
// line writes the same pieces with its own line end. The columns (the count,
// the label, the share and the reserve's) are measured over every line of
// the report, so that a person's long label ("Ayşe, karısı") keeps them in
// line with the classes' and across the outcomes.
#pragma once

#include "harzel/HeldDivision.h"
#include "harzel/HeldFamily.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace harzel {

inline constexpr std::string_view reportLineEnd = "\r\n";

// The captions every front end gives what is paid now and what is kept back.
inline constexpr std::string_view heldNowCaption = "Şimdi verilenler";
inline constexpr std::string_view heldReserveCaption = "Bekletilen";

// An outcome as its heading names it, without the colon: "Çocuk oğlan
// doğarsa", "Mefkûd sağ ise", "Hünsâ erkek sayılırsa".
std::string heldOutcomeHeading(UncertainKind kind, OutcomeKind outcome);

// "Şimdi verilenler:" (or "Taksim:" when nothing is kept back), a line for
// each heir paid now, and "Bekletilen  R/D". afterLine, when given, adds to
// the end of each line what a front end puts beside it (an amount): it is
// called with the index of the group in division.shares, or with
// shares.size() for the reserve.
void appendHeldNowTable(std::string& out, const HeldDivision& division,
                        std::string_view lineEnd = reportLineEnd,
                        const std::function<void(std::string&, std::size_t)>& afterLine = {});

// Each outcome under its heading ("Çocuk oğlan doğarsa:"), each preceded by
// an empty line.
void appendHeldOutcomes(std::string& out, const HeldDivision& division,
                        std::string_view lineEnd = reportLineEnd);

// The rules with their sources, a sentence a line.
void appendHeldNotes(std::string& out, const HeldDivision& division,
                     std::string_view lineEnd = reportLineEnd);

// The three, the notes after an empty line.
void appendHeldReport(std::string& out, const HeldDivision& division);

std::string heldReportText(const HeldDivision& division);

// What the Civil Code does with a family that waits on an heir not yet
// known, before each outcome's division, without a line end: "Ana
// rahmindeki çocuk (Can, oğlu) doğmadan Medeni Kanun'a göre paylaştırma
// yapılmaz; her ihtimalin taksimi:".
std::string heldStatuteLead(const family::HeldFamily& held);

} // namespace harzel
