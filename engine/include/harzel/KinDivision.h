// The division among the distant kindred (zevi'l-erhâm): the spouse first with
// the full half or fourth, never reduced and never in 'awl, then the kin by
// class, degree, strength and the method chosen; with no kin the rest
// returns to the spouse, and with nobody the estate goes to the treasury.
#pragma once

#include "harzel/KinPath.h"
#include "harzel/KinRefusal.h"
#include "harzel/Unit3.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harzel {

// Imam Muhammad's method (the fatwa) divides at the first generation where the
// sexes differ; Abû Yûsuf's by the claimants' own bodies.
enum class KinMethod : std::uint8_t { muhammad, abuYusuf };

enum class KinOutcome : std::uint8_t { division, raddToSpouse, treasury };

// Why a line takes nothing; none for a line that takes a share.
enum class KinReason : std::uint8_t {
    none,
    nearerClass,     // CLASS
    nearerDegree,    // DEGREE
    heirChild,       // HEIR_CHILD
    strength,        // STRENGTH
    siblingExcluded, // SIBLING_EXCLUDED
    absent,          // ABSENT
};

struct KinCase {
    KinSpouse spouse;
    std::vector<KinEntry> entries;
    KinMethod method = KinMethod::muhammad;
};

// The husband's line ("ZEVC", 1) or the wives' ("ZEVCE", n), per person.
struct KinSpouseLine {
    Label label;
    std::int32_t count = 0;
    std::int64_t share = 0;
};

// One entry of the case, in the order given, with each person's share.
struct KinLine {
    KinPath path;
    KinClass kinClass;
    std::int32_t count = 0;
    std::int64_t share = 0;
    KinReason reason = KinReason::none;
};

struct KinDivision {
    KinOutcome outcome = KinOutcome::treasury;
    KinMethod method = KinMethod::muhammad;
    std::int64_t denominator = 1; // 1 for the treasury
    std::optional<KinSpouseLine> spouse;
    std::vector<KinLine> kin;
};

// Checks the case (KinRefusedError at the first fault, OVERFLOW when a share
// cannot be held exactly in 64 bits) and divides it.
KinDivision divideDistantKindred(const KinCase& kinCase);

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

} // namespace harzel
