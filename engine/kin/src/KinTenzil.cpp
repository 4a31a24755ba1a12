// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinFraction.h"
#include "harzel/HeirClasses.h"
#include "harzel/KinBySchool.h"
#include "harzel/KinDivision.h"

#include <algorithm>
#include <array>
#include <string>

namespace harzel {
namespace {

using kin::Fraction;
using enum KinLink;

// An heir a path can pass through: one of the 22 classes, or a distant
// residuary class (1..11) of the men of the father's side.
struct HeirPlace {
    KinPath path;
    std::string_view countName; // empty for a distant residuary class
    int distantClass = 0;
};

const std::array<HeirPlace, 29>& heirPlaces() {
    static const std::array<HeirPlace, 29> places = {{
        {{son}, "sons"},
        {{daughter}, "daughters"},
        {{son, son}, "sonsSons"},
        {{son, daughter}, "sonsDaughters"},
        {{son, son, son}, "sonsSonsSons"},
        {{son, son, daughter}, "sonsSonsDaughters"},
        {{father}, "father"},
        {{mother}, "mother"},
        {{father, father}, "fathersFather"},
        {{father, mother}, "fathersMother"},
        {{father, father, father}, "fathersFathersFather"},
        {{father, father, mother}, "fathersFathersMother"},
        {{father, mother, mother}, "fathersMothersMother"},
        {{mother, mother}, "mothersMother"},
        {{mother, mother, mother}, "mothersMothersMother"},
        {{fullBrother}, "fullBrothers"},
        {{fullSister}, "fullSisters"},
        {{paternalBrother}, "paternalBrothers"},
        {{paternalSister}, "paternalSisters"},
        {{maternalBrother}, "maternalSiblings"},
        {{maternalSister}, "maternalSiblings"},
        {{fullBrother, son}, "", 1},
        {{paternalBrother, son}, "", 2},
        {{father, fullBrother}, "", 3},
        {{father, paternalBrother}, "", 4},
        {{father, fullBrother, son}, "", 5},
        {{father, paternalBrother, son}, "", 6},
        {{father, father, fullBrother}, "", 7},
        {{father, father, paternalBrother}, "", 8},
    }};
    return places;
}

const HeirPlace* placeOf(const KinPath& path) {
    const HeirPlace* best = nullptr;
    for (const HeirPlace& place : heirPlaces()) {
        const int n = place.path.size();
        if (n < path.size() && (best == nullptr || n > best->path.size()) &&
            std::equal(place.path.links().begin(), place.path.links().end(),
                       path.links().begin())) {
            best = &place;
        }
    }
    return best;
}

std::string_view countNameOf(const HeirPlace& place) {
    return place.countName;
}

struct Placed {
    const HeirPlace* place = nullptr;
    int beyond = 0; // links from the heir to the relative
};

// Each person's part of the heir's share: equal on the mother's side and
// among the uterine siblings' children, two to one elsewhere.
int weightOf(const KinPath& path, const HeirPlace& place) {
    const KinLink first = place.path[0];
    if (first == mother || first == maternalBrother || first == maternalSister) {
        return 1;
    }
    return infoOf(path.back()).male ? 2 : 1;
}

// The per-person share of the placed household for one heir place.
Fraction placeShare(const SchoolDivision& placed, const HeirPlace& place) {
    const std::string_view name = countNameOf(place);
    const int index = name.empty() ? -1 : heirClassIndex(name);
    std::int64_t share = 0;
    for (const DivisionLine& line : placed.division.lines()) {
        const bool mine =
            index >= 0 ? line.heirs.contains(index) : line.heirs.distantClass == place.distantClass;
        share += mine ? line.share : 0;
    }
    return kin::reduced(share, placed.division.denominator);
}

void divideTenzil(KinSpouse spouse, SchoolChoice choice,
                  const std::vector<CheckedKinEntry>& entries, SchoolDivision& result) {
    const bool spousePresent = spouse.husband > 0 || spouse.wives > 0;
    const bool kinPresent =
        std::ranges::any_of(entries, [](const CheckedKinEntry& e) { return e.count > 0; });
    const bool treasury = treasuryView(choice);
    Division& division = result.division;
    division.clear();
    division.kin = KinDecision{.outcome = kinPresent && !treasury      ? KinOutcome::division
                                          : spousePresent && !treasury ? KinOutcome::raddToSpouse
                                                                       : KinOutcome::treasury};
    const std::int32_t spouses = spouse.husband > 0 ? 1 : spouse.wives;
    // The spouse's full half or fourth, or everything when the rest returns.
    Fraction perSpouse{0, 1};
    if (spousePresent) {
        const bool returns = !kinPresent && !treasury;
        perSpouse = spouse.husband > 0 ? Fraction{1, returns ? 1 : 2}
                                       : Fraction{1, (returns ? 1 : 4) * std::int64_t{spouses}};
    }
    const Fraction kinPortion = Fraction{1, 1} - perSpouse * Fraction{spouses, 1};

    std::vector<Placed> placed(entries.size());
    std::vector<Fraction> perPerson(entries.size(), Fraction{0, 1});
    std::vector<KinReason> reasons(entries.size(), KinReason::none);
    if (kinPresent && !treasury) {
        // Each different heir reached counts as one person of his class.
        std::vector<const HeirPlace*> heirs;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].count == 0) {
                reasons[i] = KinReason::absent;
                continue;
            }
            placed[i] = {placeOf(entries[i].path),
                         entries[i].path.size() - placeOf(entries[i].path)->path.size()};
            if (std::ranges::find(heirs, placed[i].place) == heirs.end()) {
                heirs.push_back(placed[i].place);
            }
        }
        HeirEntries household = emptyEntries();
        int distant = 0;
        for (const HeirPlace* heir : heirs) {
            if (heir->distantClass != 0) {
                distant = distant == 0 ? heir->distantClass : std::min(distant, heir->distantClass);
                continue;
            }
            std::string& count =
                household[static_cast<std::size_t>(heirClassIndex(countNameOf(*heir)))];
            count = std::to_string(std::stoi(count) + 1);
        }
        CalculationState state;
        SchoolDivision placedDivision;
        const CalculationResult settled = divideBySchool(
            state, household,
            {distant != 0 ? "1" : "0", distant != 0 ? std::optional(distant) : std::nullopt},
            {choice.school, false}, placedDivision);
        for (const HeirPlace* heir : heirs) {
            const Fraction share = settled.outcome == Outcome::settled
                                       ? placeShare(placedDivision, *heir)
                                       : Fraction{0, 1};
            int nearest = maxKinLinks;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (placed[i].place == heir) {
                    nearest = std::min(nearest, placed[i].beyond);
                }
            }
            std::int64_t weights = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (placed[i].place == heir && placed[i].beyond == nearest) {
                    weights += std::int64_t{weightOf(entries[i].path, *heir)} * entries[i].count;
                }
            }
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (placed[i].place != heir) {
                    continue;
                }
                if (placed[i].beyond != nearest) {
                    reasons[i] = KinReason::nearerDegree;
                } else if (share.num == 0) {
                    reasons[i] = KinReason::nearerClass; // the heir he stands for is excluded
                } else {
                    perPerson[i] =
                        kinPortion * share * Fraction{weightOf(entries[i].path, *heir), weights};
                }
            }
        }
    }
    std::int64_t denominator = perSpouse.den;
    for (const Fraction& share : perPerson) {
        denominator = kin::lcm(denominator, share.den);
    }
    Fraction left = kinPortion;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        left = left - perPerson[i] * Fraction{entries[i].count, 1};
    }
    if (!spousePresent && !kinPresent) {
        left = Fraction{1, 1};
    }
    denominator = kin::lcm(denominator, left.den);
    const auto over = [denominator](Fraction f) {
        return kin::narrow(kin::Wide{f.num} * (denominator / f.den));
    };
    division.denominator = denominator;
    if (spousePresent) {
        const Label label = spouse.husband > 0 ? "ZEVC" : "ZEVCE";
        division.append({.label = label,
                         .share = over(perSpouse),
                         .heirs = heirIdentityOf(label),
                         .count = spouses});
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        division.append({.label = storedKinReportLabel(entries[i].path),
                         .share = over(perPerson[i]),
                         .heirs = {.kin = entries[i].path},
                         .count = entries[i].count,
                         .kinReason = reasons[i],
                         .kinClass = entries[i].kinClass});
    }
    result.treasuryShare = over(left);
    if (treasury && result.treasuryShare != 0) {
        result.notes.push_back({HeirIdentity{}, SchoolPoint::treasury});
    }
}

} // namespace

std::optional<KinRefusal>
divideDistantKindredBySchoolOrRefuse(KinSpouse spouse, std::span<const KinEntry> entries,
                                     SchoolChoice choice, SchoolDivision& result,
                                     std::vector<CheckedKinEntry>& checked) {
    result.choice = choice;
    result.outcome = Outcome::distantKindred;
    result.treasuryShare = 0;
    result.notes.clear();
    if (choice.school == School::hanafi) {
        return divideDistantKindredOrRefuse(spouse, entries, KinMethod::muhammad, result.division,
                                            checked);
    }
    if (std::optional<KinRefusal> refused = checkKinCaseOrRefuse(spouse, entries, checked)) {
        return refused;
    }
    try {
        divideTenzil(spouse, choice, checked, result);
    } catch (const kin::Overflow&) {
        return KinRefusal{KinFault::overflow, 0, {}};
    } catch (const CalculationError&) {
        return KinRefusal{KinFault::overflow, 0, {}};
    }
    return std::nullopt;
}

} // namespace harzel
