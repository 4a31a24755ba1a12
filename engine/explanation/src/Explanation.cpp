// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Explanation.h"

#include "ExplanationTable.h"
#include "harzel/HeirClasses.h"

#include <bit>
#include <stdexcept>

namespace harzel {
namespace {

using explanation::entryOf;

// The distant residuary classes numbered from 12 on are the emancipator and
// his kin: residuary heirs by emancipation (velâ), not by descent.
constexpr int lastKinAsabe = 11;

constexpr Heir heirAt(int index) {
    return static_cast<Heir>(index);
}

bool isSharedSixth(Reason reason) {
    return reason == Reason::grandmothersShareSixth ||
           reason == Reason::greatGrandmothersShareSixth;
}

// The sharers have left nothing: the same test by which the division lists
// no residuary heir.
bool nothingLeftForResiduaries(const CalculationState& settled) {
    return settled.fixedTotal >= settled.shareDenominator;
}

// A residuary heir's decision as the settlement bears it out.
Reason settledReason(Reason reason, bool nothingLeft) {
    if (!nothingLeft) {
        return reason;
    }
    switch (statusOf(reason)) {
    case Status::residuaryByHimself:
    case Status::residuaryWithAnother:
    case Status::residuaryTogetherWithAnother:
        return Reason::residueExhausted;
    case Status::sharerAndResiduary:
        return Reason::sixthWithoutResidue;
    default:
        return reason;
    }
}

// Who is present, and who of them is excluded.
struct Presence {
    HeirSet present = 0;
    HeirSet excluded = 0;
};

Presence presenceOf(const CalculationState& settled) {
    Presence presence;
    for (int i = 0; i < heirClassCount; ++i) {
        if (settled.*heirClasses[static_cast<std::size_t>(i)].count > 0) {
            presence.present |= heirSet(heirAt(i));
            if (statusOf(rulingOf(settled, heirAt(i))) == Status::excluded) {
                presence.excluded |= heirSet(heirAt(i));
            }
        }
    }
    return presence;
}

// The classes that still count for the decision though excluded themselves.
HeirSet excludedStillCounting(Reason reason) {
    switch (reason) {
    case Reason::motherSixthBesideSiblings:
    case Reason::motherSixthBesideBoth:
        return explanation::siblingClasses;
    case Reason::excludedByExcludedNearerGrandmother:
        return heirSet(Heir::fathersMother);
    default:
        return 0;
    }
}

// The classes a decision names: the present ones of its kind that are not
// excluded themselves, for an excluded heir excludes and reduces nobody; only
// siblings, excluded or not, reduce the mother's third, and a nearer
// grandmother, excluded or not, excludes a farther one. Grandmothers who share
// a sixth are named by one another.
HeirSet namedHeirs(const CalculationState& settled, const Presence& presence, Heir heir,
                   Reason reason) {
    if (isSharedSixth(reason)) {
        HeirSet partners = 0;
        for (int i = 0; i < heirClassCount; ++i) {
            if ((presence.present & heirSet(heirAt(i))) != 0 && heirAt(i) != heir &&
                rulingOf(settled, heirAt(i)) == reason) {
                partners |= heirSet(heirAt(i));
            }
        }
        return partners;
    }
    const HeirSet stillCounting = presence.excluded & excludedStillCounting(reason);
    return entryOf(reason).candidates & presence.present & ~(presence.excluded & ~stillCounting);
}

CaseNote& addNote(Explanation& explanation, NoteKind kind) {
    CaseNote& note = explanation.noteSlots[static_cast<std::size_t>(explanation.noteCount++)];
    note.kind = kind;
    return note;
}

void addNotes(Explanation& explanation, const CalculationState& settled) {
    if (settled.awlApplied) {
        CaseNote& awl = addNote(explanation, NoteKind::awl);
        awl.denominatorBefore = settled.denominatorBeforeAwl;
        awl.denominatorAfter = settled.shareDenominator;
    }
    if (settled.raddApplied) {
        // Radd leaves no residuary heir, so every sharer but a spouse takes part.
        HeirSet takers = 0;
        for (int i = 0; i < heirClassCount; ++i) {
            const Heir heir = heirAt(i);
            if (settled.*heirClasses[static_cast<std::size_t>(i)].count > 0 &&
                statusOf(rulingOf(settled, heir)) == Status::sharer && heir != Heir::husband &&
                heir != Heir::wives) {
                takers |= heirSet(heir);
            }
        }
        addNote(explanation, NoteKind::radd).heirs = takers;
    }
    if (rulingOf(settled, Heir::mother) == Reason::motherThirdOfRemainder && settled.mother > 0) {
        addNote(explanation, NoteKind::spouseMotherFather).heirs =
            settled.husband > 0 ? heirSet(Heir::husband) : heirSet(Heir::wives);
    }
    if (settled.asabeCount > 0) {
        CaseNote& distant = addNote(explanation, NoteKind::distantResiduary);
        distant.caption = asabeCaptions.at(static_cast<std::size_t>(settled.asabeChoice));
        distant.count = settled.asabeCount;
    }
}

// The names of a set of classes in reading order: "a", "a ve b", "a, b ve c".
std::string joinNames(HeirSet heirs) {
    std::string text;
    int left = std::popcount(heirs);
    for (int i = 0; i < heirClassCount && left > 0; ++i) {
        if ((heirs & heirSet(heirAt(i))) == 0) {
            continue;
        }
        text.append(explanation::nameInSentence(heirAt(i)));
        --left;
        text.append(left == 0 ? "" : left == 1 ? " ve " : ", ");
    }
    return text;
}

std::string fill(std::string_view sentence, std::string_view placeholder, std::string_view value) {
    std::string text(sentence);
    if (const auto at = text.find(placeholder); at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace

Status statusOf(Reason reason) {
    return entryOf(reason).status;
}

std::string_view reasonCode(Reason reason) {
    return entryOf(reason).code;
}

std::string_view fractionOf(Reason reason) {
    return entryOf(reason).fraction;
}

std::string_view sourceOf(Reason reason) {
    return entryOf(reason).source;
}

bool namesHeirs(Reason reason) {
    return entryOf(reason).sentence.find("{by}") != std::string_view::npos;
}

std::string_view statusCode(Status status) {
    switch (status) {
    case Status::sharer:
        return "sharer";
    case Status::residuaryByHimself:
        return "residuary-by-himself";
    case Status::residuaryWithAnother:
        return "residuary-with-another";
    case Status::residuaryTogetherWithAnother:
        return "residuary-together-with-another";
    case Status::sharerAndResiduary:
        return "sharer-and-residuary";
    case Status::excluded:
        return "excluded";
    case Status::nothingLeft:
        return "nothing-left";
    }
    throw std::out_of_range("no such status");
}

std::string_view noteCode(NoteKind kind) {
    switch (kind) {
    case NoteKind::awl:
        return "awl";
    case NoteKind::radd:
        return "radd";
    case NoteKind::spouseMotherFather:
        return "spouseMotherFather";
    case NoteKind::distantResiduary:
        return "distantResiduary";
    }
    throw std::out_of_range("no such note");
}

Explanation explain(const CalculationState& settled) {
    Explanation explanation;
    const Presence presence = presenceOf(settled);
    const bool nothingLeft = nothingLeftForResiduaries(settled);
    for (int i = 0; i < heirClassCount; ++i) {
        const HeirClass& heirClass = heirClasses[static_cast<std::size_t>(i)];
        const std::int32_t count = settled.*heirClass.count;
        if (count <= 0) {
            continue;
        }
        const Reason recorded = rulingOf(settled, heirAt(i));
        if (recorded == Reason::none) {
            throw std::logic_error("no decision was recorded for " +
                                   std::string(heirClass.countName));
        }
        const Reason reason = settledReason(recorded, nothingLeft);
        explanation.recordSlots[static_cast<std::size_t>(explanation.recordCount++)] = {
            heirClass.countName, heirClass.turkishName, count, reason,
            namedHeirs(settled, presence, heirAt(i), reason)};
    }
    if (settled.asabeCount > 0) {
        const Reason chosen = settled.asabeChoice <= lastKinAsabe ? Reason::distantKinResiduary
                                                                  : Reason::emancipatorResiduary;
        explanation.recordSlots[static_cast<std::size_t>(explanation.recordCount++)] = {
            "asabe", asabeCaptions.at(static_cast<std::size_t>(settled.asabeChoice)),
            settled.asabeCount, settledReason(chosen, nothingLeft), 0};
    }
    addNotes(explanation, settled);
    return explanation;
}

std::string explanationText(const ExplanationRecord& record) {
    const explanation::ReasonEntry& entry = entryOf(record.reason);
    std::string text(record.caption);
    text.append(": ");
    text.append(fill(entry.sentence, "{by}", joinNames(record.by)));
    if (!entry.source.empty()) {
        text.append(" (");
        text.append(entry.source);
        text.append(")");
    }
    return text;
}

std::string noteText(const CaseNote& note) {
    std::string text(explanation::noteSentence(note.kind));
    text = fill(text, "{before}", std::to_string(note.denominatorBefore));
    text = fill(text, "{after}", std::to_string(note.denominatorAfter));
    text = fill(text, "{heirs}", joinNames(note.heirs));
    text = fill(text, "{caption}", note.caption);
    return fill(text, "{count}", std::to_string(note.count));
}

} // namespace harzel
