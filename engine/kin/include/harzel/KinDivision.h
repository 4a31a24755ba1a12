// SPDX-License-Identifier: GPL-3.0-or-later
// The division among the distant kindred (zevi'l-erhâm): the spouse first with
// the full half or fourth, never reduced and never in 'awl, then the kin by
// class, degree, strength and the method chosen; with no kin the rest
// returns to the spouse, and with nobody the estate goes to the treasury.
#pragma once

#include "harzel/Division.h"
#include "harzel/KinPath.h"
#include "harzel/KinRefusal.h"
#include "harzel/KinTerms.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harzel {

struct KinCase {
    KinSpouse spouse;
    std::vector<KinEntry> entries;
    KinMethod method = KinMethod::muhammad;
};

// Checks the case (the spouse, the relatives and the method of a KinCase) and
// divides it into `division`; the refusal at the first
// fault (OVERFLOW when a share cannot be held exactly in 64 bits), or
// nothing. The division's lines are the spouse's ("ZEVC", 1 or "ZEVCE", n),
// then one per entry in the order given, each relative's per person over one
// denominator (1 for the treasury); division.kin says how it was divided.
// `checked` is the room for the checked entries, kept by a caller that
// divides many cases.
std::optional<KinRefusal> divideDistantKindredOrRefuse(KinSpouse spouse,
                                                       std::span<const KinEntry> entries,
                                                       KinMethod method, Division& division,
                                                       std::vector<CheckedKinEntry>& checked);

// The same, throwing KinRefusedError.
Division divideDistantKindred(const KinCase& kinCase);

// The spouse's line of a division among the distant kindred, or null.
const DivisionLine* kinSpouseLine(const Division& division);
// The relatives' lines, in the order they were entered.
std::span<const DivisionLine> kinLines(const Division& division);

// The codes and words of the front ends.
std::string_view kinReasonCode(KinReason reason);    // "DEGREE"; "" for none
std::string_view kinReasonText(KinReason reason);    // "daha yakın derece var"
std::string_view kinMethodKey(KinMethod method);     // "muhammad", "abuYusuf"
std::string_view kinMethodText(KinMethod method);    // "İmam Muhammed'in usulü (fetvâ)"
std::string_view kinOutcomeKey(KinOutcome outcome);  // "division", "raddToSpouse", ...
std::string_view kinOutcomeText(KinOutcome outcome); // the return's and the treasury's note

// The explanation's sentence for a line that takes nothing: "Kızının kızı:
// daha yakın derecede olan bulunduğu için pay almaz."
std::string kinReasonSentence(const KinPath& path, KinReason reason);

// Why a line of a division among the distant kindred takes what it takes,
// the spouse's line included: "Kızının oğlu: zevi'l-erhâmın en yakın
// sınıfından (Sınıf 1) olduğu için İmam Muhammed'in usulüyle 1/2 alır."
std::string kinLineSentence(const Division& division, const DivisionLine& line);

// The note on the whole case: the method the kin were divided by, the return
// to the spouse, or the treasury.
std::string kinCaseNote(const Division& division);

} // namespace harzel
