// SPDX-License-Identifier: GPL-3.0-or-later
// Why a case of the distant kindred is refused. The whole calculation stops
// at the first fault: the spouse first, then the entries in the order given,
// each checked in the order of KinFault.
#pragma once

#include "harzel/Errors.h"
#include "harzel/KinPath.h"

#include <cstdint>
#include <optional>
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

// A refused case as a value: what the checks return instead of throwing, so
// that a batch refusing many relatives pays no unwinding.
struct KinRefusal {
    KinFault fault = KinFault::empty;
    int entry = 0;      // 1-based, or 0 for the spouse and for numbers too large
    std::string detail; // the unknown link as typed, or the heir refusal's text

    std::string_view code() const { return kinFaultCode(fault); }
};

// The message names the entry ("2. yakın: ...") when an entry is at fault;
// like every user error it has no closing period.
void appendKinRefusalMessage(std::string& out, const KinRefusal& refusal);
std::string kinRefusalMessage(const KinRefusal& refusal);

// A refused case, thrown by the steps that throw; its message is
// kinRefusalMessage's.
class KinRefusedError : public CalculationError {
public:
    explicit KinRefusedError(const KinRefusal& refusal);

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

// Reads the text of a path into `path`; the refusal naming entry for EMPTY,
// UNKNOWN_LINK, TOO_DEEP, BAD_ORDER and UP_THEN_DOWN, or nothing.
std::optional<KinRefusal> readKinPathOrRefuse(std::string_view text, int entry, KinPath& path);

// Checks the spouse and every entry into `checked` (emptied first, so that a
// batch reuses its room); the refusal at the first fault, or nothing.
std::optional<KinRefusal> checkKinCaseOrRefuse(KinSpouse spouse, std::span<const KinEntry> entries,
                                               std::vector<CheckedKinEntry>& checked);

// The same, throwing KinRefusedError at the first fault.
KinPath readKinPath(std::string_view text, int entry);
std::vector<CheckedKinEntry> checkKinCase(KinSpouse spouse, std::span<const KinEntry> entries);

} // namespace harzel
