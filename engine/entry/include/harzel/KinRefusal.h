// SPDX-License-Identifier: GPL-3.0-or-later
// Why a case of the distant kindred is refused. The whole calculation stops
// at the first fault: the spouse first, then the entries in the order given,
// each checked in the order of KinFault.
#pragma once

#include "harzel/Errors.h"
#include "harzel/KinPath.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harzel {

enum class KinFault : std::uint8_t {
    empty,
    emptyLink, // nothing between two dots, or at either end: reported under UNKNOWN_LINK
    unknownLink,
    tooDeep,
    badOrder,
    upThenDown,
    duplicate,
    heir,
    count,
    countTooLarge, // a whole number past 32 bits: reported under COUNT
    negative,
    ancestorCount,
    spouses,
    husbands, // more than one husband: reported under the code SPOUSES
    wives,
    overflow,
};

// The code a front end reports: "EMPTY", "UNKNOWN_LINK", ... "OVERFLOW".
std::string_view kinFaultCode(KinFault fault);

// A refused case. The message names the entry ("2. yakın: ...") when an
// entry is at fault; like every user error it has no closing period.
class KinRefusedError : public CalculationError {
public:
    // entry: 1-based, or 0 for the spouse and for numbers too large.
    KinRefusedError(KinFault fault, int entry, const std::string& text);

    KinFault fault() const { return fault_; }
    std::string_view code() const { return kinFaultCode(fault_); }
    int entry() const { return entry_; }

private:
    KinFault fault_;
    int entry_;
};

// "Oğlunun oğlu zevi'l-erhâmdan değil, vârisdir (Eshâb-ı Harzel penceresi:
// Oğlunun oğlu)": the text of the heir refusal, for a path that names an heir.
std::string heirRefusalText(const KinPath& heir);

// One relative as typed: the path ("daughter.son") and the count's text.
struct KinEntry {
    std::string path;
    std::string count = "1";
};

// The spouse beside the distant kindred, as the heir-entry window counts him.
struct KinSpouse {
    std::int32_t husband = 0;
    std::int32_t wives = 0;
};

// An entry that passed every check.
struct CheckedKinEntry {
    KinPath path;
    KinClass kinClass;
    std::int32_t count = 0;
};

// Reads the text of a path; throws KinRefusedError naming entry for EMPTY,
// UNKNOWN_LINK, TOO_DEEP, BAD_ORDER and UP_THEN_DOWN.
KinPath readKinPath(std::string_view text, int entry);

// Checks the spouse and every entry; throws KinRefusedError at the first fault.
std::vector<CheckedKinEntry> checkKinCase(KinSpouse spouse, std::span<const KinEntry> entries);

} // namespace harzel
