// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeldDivision.h"

#include "HeldLines.h"
#include "harzel/CheckedArithmetic.h"
#include "harzel/Errors.h"
#include "harzel/KinDivision.h"
#include "harzel/Refusal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <span>
#include <utility>

namespace harzel {
namespace {

constexpr int noClass = -1;

struct ClassPair {
    int male = noClass;
    int female = noClass;
};

ClassPair classesOf(UncertainPlace place) {
    const auto index = [](std::string_view name) { return heirClassIndex(name); };
    switch (place) {
    case UncertainPlace::child:
        return {index("sons"), index("daughters")};
    case UncertainPlace::sonsChild:
        return {index("sonsSons"), index("sonsDaughters")};
    case UncertainPlace::sonsSonsChild:
        return {index("sonsSonsSons"), index("sonsSonsDaughters")};
    case UncertainPlace::fullSibling:
        return {index("fullBrothers"), index("fullSisters")};
    case UncertainPlace::paternalSibling:
        return {index("paternalBrothers"), index("paternalSisters")};
    case UncertainPlace::maternalSibling:
        return {index("maternalSiblings"), index("maternalSiblings")};
    case UncertainPlace::fullBrothersChild:
    case UncertainPlace::paternalBrothersChild:
        break; // beyond the classes: see NephewPlace
    }
    return {};
}

// A brother's child whose sex cannot be told: as a male he is of a distant
// residuary class (1: a full brother's son, 2: a paternal brother's son), as
// a female a relative of the distant kindred by the path given.
struct NephewPlace {
    int distantClass = 0;
    std::string_view kinPath;
};

std::optional<NephewPlace> nephewOf(UncertainPlace place) {
    if (place == UncertainPlace::fullBrothersChild) {
        return NephewPlace{1, "fullBrother.daughter"};
    }
    if (place == UncertainPlace::paternalBrothersChild) {
        return NephewPlace{2, "paternalBrother.daughter"};
    }
    return std::nullopt;
}

HeldResult refused(std::string_view code, std::string message) {
    return {std::nullopt, {code, std::move(message)}};
}

// One outcome's household: the entries with the heir not yet known added
// to (or, for the missing person who died, taken from) his class.
struct OutcomeHousehold {
    OutcomeKind kind;
    int uncertainClass = noClass; // the class he stands in; none when he does not inherit
    HeirEntries entries;
    // The brother's child beyond the classes: the distant residuary class or
    // the kindred's path he stands in, and this household's answer and kin.
    int uncertainDistant = 0;
    std::string uncertainKin = {};
    std::optional<int> residuaryClass = {};
    std::string residuaryCount = "0";
    std::vector<KinEntry> kin = {};
};

struct Counted {
    std::array<std::int32_t, heirClassCount> counts{};
};

std::int32_t countOf(const CalculationState& state, std::size_t heirClass) {
    return state.*heirClasses[heirClass].count;
}

// The entries with `delta` persons more in `heirClass`.
HeirEntries changed(const HeirEntries& entries, const Counted& counted, int heirClass, int delta) {
    HeirEntries out = entries;
    if (heirClass != noClass) {
        const auto at = static_cast<std::size_t>(heirClass);
        out[at] = std::to_string(counted.counts[at] + delta);
    }
    return out;
}

// The brother's hermaphrodite child: as a male one more of his distant
// residuary class (unless a nearer class is entered, which excludes him),
// as a female one more relative of the kindred by his path.
std::vector<OutcomeHousehold> nephewHouseholds(const UncertainCase& c, NephewPlace nephew) {
    OutcomeHousehold male{OutcomeKind::asMale, noClass, c.entries};
    male.kin = c.kin;
    const std::optional<int> entered = c.residuary.selectedClass;
    std::int32_t count = 0;
    const std::string_view text = c.residuary.countText;
    std::from_chars(text.data(), text.data() + text.size(), count);
    if (entered && *entered < nephew.distantClass) {
        male.residuaryClass = entered; // a nearer agnate excludes him
        male.residuaryCount = std::string(text);
    } else {
        male.uncertainDistant = nephew.distantClass;
        male.residuaryClass = nephew.distantClass;
        male.residuaryCount = std::to_string((entered == nephew.distantClass ? count : 0) + 1);
    }
    OutcomeHousehold female{OutcomeKind::asFemale, noClass, c.entries};
    female.uncertainKin = std::string(nephew.kinPath);
    female.residuaryClass = entered;
    female.residuaryCount = std::string(text);
    female.kin = c.kin;
    const auto same = std::find_if(female.kin.begin(), female.kin.end(),
                                   [&](const KinEntry& e) { return e.path == nephew.kinPath; });
    if (same == female.kin.end()) {
        female.kin.push_back({std::string(nephew.kinPath), "1"});
    } else {
        std::int32_t kinCount = 0;
        std::from_chars(same->count.data(), same->count.data() + same->count.size(), kinCount);
        same->count = std::to_string(kinCount + 1);
    }
    return {std::move(male), std::move(female)};
}

// The households of every outcome, in the order the result shows them.
std::vector<OutcomeHousehold> householdsOf(const UncertainCase& c, const Counted& counted) {
    const UncertainHeir& heir = c.heir;
    if (const std::optional<NephewPlace> nephew = nephewOf(heir.place);
        nephew && heir.kind == UncertainKind::hermaphrodite) {
        return nephewHouseholds(c, *nephew);
    }
    if (heir.kind == UncertainKind::missing) {
        std::vector<OutcomeHousehold> households = {
            {OutcomeKind::alive, heir.missingClass, c.entries},
            {OutcomeKind::dead, noClass, changed(c.entries, counted, heir.missingClass, -1)}};
        for (OutcomeHousehold& household : households) {
            household.residuaryClass = c.residuary.selectedClass;
            household.residuaryCount = std::string(c.residuary.countText);
            household.kin = c.kin;
        }
        return households;
    }
    const ClassPair pair = classesOf(heir.place);
    const OutcomeKind male =
        heir.kind == UncertainKind::unborn ? OutcomeKind::bornSon : OutcomeKind::asMale;
    const OutcomeKind female =
        heir.kind == UncertainKind::unborn ? OutcomeKind::bornDaughter : OutcomeKind::asFemale;
    std::vector<OutcomeHousehold> households = {
        {male, pair.male, changed(c.entries, counted, pair.male, +1)},
        {female, pair.female, changed(c.entries, counted, pair.female, +1)}};
    if (heir.kind == UncertainKind::unborn) {
        households.push_back({OutcomeKind::stillborn, noClass, c.entries});
    }
    for (OutcomeHousehold& household : households) {
        household.residuaryClass = c.residuary.selectedClass;
        household.residuaryCount = std::string(c.residuary.countText);
        household.kin = c.kin;
    }
    return households;
}

// Divides one household as a single death is divided: settled, or among the
// distant kindred when nobody but a spouse inherits.
std::optional<HeldRefusal>
divideHousehold(const UncertainCase& c, const OutcomeHousehold& household, HeldOutcome& outcome) {
    CalculationState state;
    const CalculationResult result = calculateOrRefuse(
        state, household.entries, {household.residuaryCount, household.residuaryClass});
    if (result.refusal) {
        return HeldRefusal{{}, refusalMessage(*result.refusal)};
    }
    if (result.outcome == Outcome::settled) {
        outcome.division = divisionOf(state);
        outcome.explanation = explain(state);
        return std::nullopt;
    }
    std::vector<CheckedKinEntry> checked;
    if (const std::optional<KinRefusal> refusal = divideDistantKindredOrRefuse(
            {state.husband, state.wives}, household.kin, c.method, outcome.division, checked)) {
        return HeldRefusal{refusal->code(), kinRefusalMessage(*refusal)};
    }
    return std::nullopt;
}

// A figure past 64 bits cannot be shown over the common denominator.
std::int64_t checkedMultiply(std::int64_t a, std::int64_t b) {
    if (const std::optional<std::int64_t> product = numbers::product(a, b)) {
        return *product;
    }
    throw CountsTooLargeError();
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    if (const std::optional<std::int64_t> sum = numbers::sum(a, b)) {
        return *sum;
    }
    throw CountsTooLargeError();
}

// What one person of a share group takes in a division, per person over the
// division's own denominator: the sum of every line he stands on (the father
// beside a daughter takes a sixth and the residue).
std::int64_t perPerson(const HeldShare& share, const OutcomeHousehold& household,
                       const Division& division) {
    if (division.toTreasury()) {
        return 0;
    }
    if (share.uncertain && (household.uncertainDistant > 0 || !household.uncertainKin.empty())) {
        // The brother's child: where this outcome puts him beyond the classes.
        HeldShare beyond;
        beyond.distantClass = household.uncertainDistant;
        beyond.kinPath = household.uncertainKin;
        return perPerson(beyond, household, division);
    }
    const int heirClass = share.uncertain ? household.uncertainClass : share.entryClass;
    if (share.uncertain && heirClass == noClass) {
        return 0;
    }
    std::int64_t total = 0;
    for (const DivisionLine& line : division.lines()) {
        if (standsOn(share, heirClass, line)) {
            total = checkedAdd(total, line.share);
        }
    }
    return total;
}

// The groups of persons, in the order of the classes: every entered class
// with somebody in it (the missing person's without him), the distant
// residuary class, each relative of the kindred, then the heir not yet known.
std::vector<HeldShare> groupsOf(const UncertainCase& c, const Counted& counted) {
    std::vector<HeldShare> groups;
    for (std::size_t i = 0; i < heirClassCount; ++i) {
        std::int32_t count = counted.counts[i];
        if (c.heir.kind == UncertainKind::missing && static_cast<int>(i) == c.heir.missingClass) {
            --count;
        }
        if (count > 0) {
            HeldShare group;
            group.entryClass = static_cast<int>(i);
            group.count = count;
            groups.push_back(std::move(group));
        }
    }
    if (c.residuary.selectedClass) {
        HeldShare group;
        group.distantClass = *c.residuary.selectedClass;
        std::int32_t count = 0;
        const std::string_view text = c.residuary.countText;
        std::from_chars(text.data(), text.data() + text.size(), count);
        group.count = count;
        groups.push_back(std::move(group));
    }
    for (const KinEntry& entry : c.kin) {
        KinPath path;
        if (!readKinPathOrRefuse(entry.path, 1, path)) {
            HeldShare group;
            group.kinPath = kinPathKey(path);
            group.count = 1;
            groups.push_back(std::move(group));
        }
    }
    HeldShare unknown;
    unknown.uncertain = true;
    unknown.count = 1;
    groups.push_back(std::move(unknown));
    return groups;
}

// The persons of the distant residuary class and of each relative: their
// count as each outcome's lines give it (the same in every outcome that
// calls them).
void countFromLines(std::vector<HeldShare>& groups, const std::vector<HeldOutcome>& outcomes,
                    const std::vector<OutcomeHousehold>& households) {
    for (HeldShare& group : groups) {
        if (group.entryClass != noClass || group.uncertain) {
            continue;
        }
        for (std::size_t o = 0; o < outcomes.size(); ++o) {
            // A line the brother's child stands on counts him too.
            const OutcomeHousehold& household = households[o];
            const bool withHim =
                (group.distantClass > 0 && group.distantClass == household.uncertainDistant) ||
                (!group.kinPath.empty() && group.kinPath == household.uncertainKin);
            for (const DivisionLine& line : outcomes[o].division.lines()) {
                if (standsOn(group, noClass, line)) {
                    group.count = line.count - (withHim ? 1 : 0);
                }
            }
        }
    }
}

} // namespace

HeldResult divideWithUncertainHeir(const UncertainCase& c) {
    const UncertainHeir& heir = c.heir;
    Counted counted;
    {
        CalculationState state;
        const CalculationResult base = calculateOrRefuse(state, c.entries, c.residuary);
        if (base.refusal) {
            return refused({}, refusalMessage(*base.refusal));
        }
        for (std::size_t i = 0; i < heirClassCount; ++i) {
            counted.counts[i] = countOf(state, i);
        }
    }
    if (heir.kind == UncertainKind::missing) {
        if (heir.missingClass < 0 || heir.missingClass >= static_cast<int>(heirClassCount) ||
            counted.counts[static_cast<std::size_t>(heir.missingClass)] < 1) {
            return refused("UNCERTAIN_CLASS",
                           "Mefkûd kişi, sayısı en az bir olan bir sınıftan olmalıdır");
        }
    } else if (nephewOf(heir.place)) {
        if (heir.kind != UncertainKind::hermaphrodite) {
            return refused("UNCERTAIN_PLACE",
                           "Kardeş çocuğu yalnız hünsâ olarak girilebilir; ana rahmindeki "
                           "kardeş çocuğu girilemez");
        }
    } else {
        const ClassPair pair = classesOf(heir.place);
        for (const int heirClass : {pair.male, pair.female}) {
            const auto at = static_cast<std::size_t>(heirClass);
            if (counted.counts[at] >= heirClasses[at].mostPersons) {
                return refused("UNCERTAIN_PLACE", std::string(heirClasses[at].turkishName) +
                                                      " sınıfına bir kişi daha eklenemez");
            }
        }
    }

    HeldDivision held;
    held.heir = heir;
    const std::vector<OutcomeHousehold> households = householdsOf(c, counted);
    try {
        for (const OutcomeHousehold& household : households) {
            HeldOutcome outcome;
            outcome.kind = household.kind;
            if (std::optional<HeldRefusal> refusal = divideHousehold(c, household, outcome)) {
                return {std::nullopt, std::move(*refusal)};
            }
            held.outcomes.push_back(std::move(outcome));
        }
        std::int64_t denominator = 1;
        for (const HeldOutcome& outcome : held.outcomes) {
            const std::int64_t d = outcome.division.denominator;
            denominator = checkedMultiply(denominator / std::gcd(denominator, d), d);
        }
        const bool halves =
            heir.kind == UncertainKind::hermaphrodite && heir.view == HermaphroditeView::companions;
        if (halves) {
            denominator = checkedMultiply(denominator, 2);
        }
        held.denominator = denominator;
        for (HeldOutcome& outcome : held.outcomes) {
            outcome.scale = denominator / outcome.division.denominator / (halves ? 2 : 1);
        }

        held.shares = groupsOf(c, counted);
        countFromLines(held.shares, held.outcomes, households);
        for (HeldShare& share : held.shares) {
            for (std::size_t o = 0; o < held.outcomes.size(); ++o) {
                const HeldOutcome& outcome = held.outcomes[o];
                share.byOutcome.push_back(
                    checkedMultiply(perPerson(share, households[o], outcome.division),
                                    outcome.scale * (halves ? 2 : 1)));
            }
        }

        payNow(held);
    } catch (const CalculationError& error) { // counts whose products pass 64 bits
        return refused("OVERFLOW", error.what());
    }
    return {std::move(held), {}};
}

void payNow(HeldDivision& division) {
    const UncertainHeir& heir = division.heir;
    const bool halves =
        heir.kind == UncertainKind::hermaphrodite && heir.view == HermaphroditeView::companions;
    if (heir.kind == UncertainKind::hermaphrodite && !halves) {
        // He inherits by the worse of his two states, and everyone is
        // paid by that division in full. Where both states give him the
        // same, he is counted a male, as the classes name him first.
        const HeldShare& unknown = division.shares.back();
        division.paidBy = unknown.byOutcome[1] < unknown.byOutcome[0] ? 1 : 0;
        for (HeldShare& share : division.shares) {
            share.now = share.byOutcome[*division.paidBy];
        }
    } else if (halves) {
        // Half of what each state gives him, over twice the denominator.
        for (HeldShare& share : division.shares) {
            share.now = checkedAdd(share.byOutcome[0], share.byOutcome[1]) / 2;
        }
    } else {
        // Each heir is paid the least of every outcome; the heir not yet
        // known is paid nothing until the fact is known.
        for (HeldShare& share : division.shares) {
            share.now = share.uncertain
                            ? 0
                            : *std::min_element(share.byOutcome.begin(), share.byOutcome.end());
        }
    }
    std::int64_t paid = 0;
    for (const HeldShare& share : division.shares) {
        paid = checkedAdd(paid, checkedMultiply(share.now, share.count));
    }
    const bool treasury = std::all_of(division.outcomes.begin(), division.outcomes.end(),
                                      [](const HeldOutcome& o) { return o.division.toTreasury(); });
    division.reserve = treasury ? 0 : division.denominator - paid;
}

EstateSettlement settleHeldDivision(const EstateFigures& figures, const HeldDivision& division) {
    std::vector<LineShare> lines;
    lines.reserve(division.shares.size() + 1);
    for (const HeldShare& share : division.shares) {
        lines.push_back({share.count, share.now});
    }
    lines.push_back({1, division.reserve});
    return settleEstate(figures, lines, division.denominator);
}

} // namespace harzel
