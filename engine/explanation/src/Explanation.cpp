// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Explanation.h"

#include "ExplanationTable.h"
#include "harzel/DecimalText.h"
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
    note = CaseNote{}; // nothing of an explanation refilled before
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
void appendNames(std::string& out, HeirSet heirs) {
    int left = std::popcount(heirs);
    for (int i = 0; i < heirClassCount && left > 0; ++i) {
        if ((heirs & heirSet(heirAt(i))) == 0) {
            continue;
        }
        out += explanation::nameInSentence(heirAt(i));
        --left;
        out += left == 0 ? "" : left == 1 ? " ve " : ", ";
    }
}

// Appends the sentence with each {name} in it replaced by what fillIn appends
// for that name; fillIn returns false for a name it does not know, which is
// then kept as it is written.
template <typename FillIn>
void appendFilled(std::string& out, std::string_view sentence, FillIn&& fillIn) {
    for (;;) {
        const std::size_t open = sentence.find('{');
        const std::size_t close = open == std::string_view::npos ? open : sentence.find('}', open);
        if (close == std::string_view::npos) {
            out += sentence;
            return;
        }
        out += sentence.substr(0, open);
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        if (!fillIn(name)) {
            out += sentence.substr(open, close - open + 1);
        }
        sentence.remove_prefix(close + 1);
    }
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
    fillExplanation(settled, explanation);
    return explanation;
}

void fillExplanation(const CalculationState& settled, Explanation& explanation) {
    explanation.recordCount = 0;
    explanation.noteCount = 0;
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
}

void appendExplanationText(std::string& out, const ExplanationRecord& record) {
    const explanation::ReasonEntry& entry = entryOf(record.reason);
    out += record.caption;
    out += ": ";
    appendFilled(out, entry.sentence, [&](std::string_view name) {
        if (name != "by") {
            return false;
        }
        appendNames(out, record.by);
        return true;
    });
    if (!entry.source.empty()) {
        out += " (";
        out += entry.source;
        out += ')';
    }
}

void appendNoteText(std::string& out, const CaseNote& note) {
    appendFilled(out, explanation::noteSentence(note.kind), [&](std::string_view name) {
        if (name == "before") {
            appendDecimal(out, note.denominatorBefore);
        } else if (name == "after") {
            appendDecimal(out, note.denominatorAfter);
        } else if (name == "heirs") {
            appendNames(out, note.heirs);
        } else if (name == "caption") {
            out += note.caption;
        } else if (name == "count") {
            appendDecimal(out, note.count);
        } else {
            return false;
        }
        return true;
    });
}

std::string explanationText(const ExplanationRecord& record) {
    std::string text;
    appendExplanationText(text, record);
    return text;
}

std::string noteText(const CaseNote& note) {
    std::string text;
    appendNoteText(text, note);
    return text;
}

} // namespace harzel
