// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Classification.h"

#include "DescendantShares.h"
#include "MotherGrandmotherShares.h"
#include "ShareRuleSupport.h"
#include "SiblingShares.h"
#include "SpousePaternalShares.h"
#include "harzel/Conversion.h"
#include "harzel/Errors.h"
#include "harzel/Refusal.h"

#include <initializer_list>

namespace harzel {
namespace {

// A male class that inherits by himself takes the residue.
void makeResiduary(CalculationState& state, Label label, std::int32_t count, Heir heir,
                   Reason reason) {
    // Replaces the whole residuary, the female side included, so it suits only a class that takes
    // the residue alone. A mixed pair such as sons with daughters is set by the rule of the female
    // class.
    state.residuary = {label, "", count, 0};
    recordRuling(state, heir, reason);
}

// The callers pass excluded classes without first testing that anyone of them was entered.
void recordRulings(CalculationState& state, std::initializer_list<Heir> heirs, Reason reason) {
    for (const Heir heir : heirs) {
        recordRuling(state, heir, reason);
    }
}

// Counts below zero and households that cannot exist are refused where they
// are read, so the first bad entry in reading order is the one named. The
// husband is read just before the wives, so the two are checked together as
// soon as the wives are read.
constexpr std::size_t wivesEntry = [] {
    // Evaluated at compile time: if no class were named "wives", the search would run past the
    // table and the build would fail.
    std::size_t i = 0;
    while (heirClasses[i].countName != "wives") {
        ++i;
    }
    return i;
}();
// readCounts tests the couple only at the wives' entry, so the husband's count has to be stored by
// then. Reordering the table breaks the build here instead of letting the check miss a couple.
static_assert(heirClasses[wivesEntry - 1].countName == "husband");

Refused readCounts(CalculationState& state, const HeirEntries& entries) {
    // Unrolled, each class's field and limit are known where it is read.
#pragma GCC unroll 22
    for (std::size_t i = 0; i < heirClasses.size(); ++i) {
        const HeirClass& heir = heirClasses[i];
        const EntryValue count = entryValue(entries[i]);
        if (!count) {
            return Refusal{RefusalKind::notInteger, entries[i], {}, 0, i};
        }
        if (*count < 0) {
            return Refusal{RefusalKind::negativeCount, entries[i], {}, 0, i};
        }
        if (*count > heir.mostPersons) {
            return Refusal{RefusalKind::tooManyPersons, entries[i], heir.turkishName,
                           heir.mostPersons, i};
        }
        state.*heir.count = *count;
        if (i == wivesEntry && state.husband != 0 && state.wives != 0) {
            return Refusal{RefusalKind::husbandAndWives, {}, {}, 0, std::nullopt};
        }
    }
    return std::nullopt;
}

// Works down level by level: sons and daughters, then the son's children, then the son's son's
// children. At each level the female rule runs first and also deals with the males beside her, so
// the male branch is reached only when no woman of that level was entered.
void classifyDescendants(CalculationState& s) {
    if (s.daughters > 0) {
        ruleDaughters(s);
    } else if (s.sons > 0) {
        makeResiduary(s, "OGLU", s.sons, Heir::sons, Reason::descendantResiduary);
    }
    // A son shuts out both lower levels, so the function stops before any of their rules can add a
    // sharer or replace the residuary.
    if (s.sons != 0) {
        recordRulings(s, {Heir::sonsSons, Heir::sonsDaughters}, Reason::excludedBySons);
        recordRulings(s, {Heir::sonsSonsSons, Heir::sonsSonsDaughters},
                      Reason::excludedBySonsOrSonsSons);
        return;
    }
    if (s.sonsDaughters > 0) {
        ruleSonsDaughters(s);
    } else if (s.sonsSons > 0) {
        makeResiduary(s, "OGLUNUN OGLU", s.sonsSons, Heir::sonsSons, Reason::descendantResiduary);
    }
    // Same cut one level down: the son's son already holds the residue, alone or with the son's
    // daughters, and nothing below him may overwrite it.
    if (s.sonsSons != 0) {
        recordRulings(s, {Heir::sonsSonsSons, Heir::sonsSonsDaughters},
                      Reason::excludedBySonsOrSonsSons);
        return;
    }
    if (s.sonsSonsDaughters > 0) {
        ruleSonsSonsDaughters(s);
    } else if (s.sonsSonsSons > 0) {
        // Son's daughters without a fixed share join the son's son's son.
        if (s.sonsDaughters > 0 && !s.sonsDaughterHasShare) {
            // Example: two daughters, one son's daughter and one son's son's son.
            // ruleSonsDaughters finds two daughters, gives her no slot and leaves
            // sonsDaughterHasShare false, so she shares the residue here. With one daughter she
            // would hold the sixth and the flag would be true.
            s.residuary.femaleName = "OGLUNUN KIZI";
            s.residuary.femaleCount = s.sonsDaughters;
            recordRuling(s, Heir::sonsDaughters, Reason::withSonsSonsSons);
        } else {
            s.residuary.femaleName = "";
            s.residuary.femaleCount = 0;
        }
        s.residuary.maleName = "OGLUNUN OGLUNUN OGLU";
        s.residuary.maleCount = s.sonsSonsSons;
        recordRuling(s, Heir::sonsSonsSons, Reason::descendantResiduary);
    }
}

// At most one branch can apply, because readCounts refuses a husband entered together with wives.
void classifySpouse(CalculationState& s) {
    if (s.husband != 0) {
        ruleHusband(s);
    } else if (s.wives != 0) {
        ruleWives(s);
    }
}

// The nearest male ancestor is ruled and each one above him is recorded as excluded, so at most
// one of the three rules runs.
void classifyPaternalLine(CalculationState& s) {
    if (s.father != 0) {
        ruleFather(s);
        recordRuling(s, Heir::fathersFather, Reason::excludedByFather);
        recordRuling(s, Heir::fathersFathersFather, Reason::excludedByFatherOrGrandfather);
        return;
    }
    if (s.fathersFather != 0) {
        ruleFathersFather(s);
        recordRuling(s, Heir::fathersFathersFather, Reason::excludedByFatherOrGrandfather);
        return;
    }
    if (s.fathersFathersFather != 0) {
        ruleFathersFathersFather(s);
    }
}

void classifySiblings(CalculationState& s) {
    // Covers full, paternal and maternal siblings at once; when it holds, none of the rules below
    // may run.
    if (rules::siblingsExcluded(s)) {
        rules::recordSiblingsExcluded(s);
        return;
    }
    if (s.fullSisters != 0) {
        ruleFullSisters(s);
    }
    // Brothers are made residuary here only when there are no full sisters; beside sisters they
    // are left to ruleFullSisters, as makeResiduary would wipe the female side.
    if (s.fullSisters == 0 && s.fullBrothers != 0) {
        makeResiduary(s, "ERKEK KARDES", s.fullBrothers, Heir::fullBrothers,
                      Reason::brotherResiduary);
    }
    // Full brothers shut out the paternal siblings only. The maternal siblings are tested after
    // this block, so they are ruled either way.
    if (s.fullBrothers != 0) {
        recordRulings(s, {Heir::paternalBrothers, Heir::paternalSisters},
                      Reason::excludedByFullBrothers);
    } else {
        if (s.paternalSisters != 0) {
            rulePaternalSisters(s);
        }
        if (s.paternalBrothers != 0 && s.paternalSisters == 0) {
            // makeResiduary would replace whatever the residuary holds, so full sisters who take
            // the residue beside daughters have to be ruled out before the paternal brothers are
            // given it.
            if (fullSistersTakeResidueBesideDaughters(s)) {
                recordRuling(s, Heir::paternalBrothers, Reason::excludedByResiduaryFullSisters);
            } else {
                makeResiduary(s, "BABADAN ERKEK KARDES", s.paternalBrothers, Heir::paternalBrothers,
                              Reason::brotherResiduary);
            }
        }
    }
    if (s.maternalSiblings != 0) {
        ruleMaternalSiblings(s);
    }
}

void classifyMotherAndGrandmothers(CalculationState& s) {
    if (s.mother != 0) {
        ruleMother(s); // the mother excludes every grandmother
        recordRulings(s,
                      {Heir::mothersMother, Heir::fathersMother, Heir::mothersMothersMother,
                       Heir::fathersMothersMother, Heir::fathersFathersMother},
                      Reason::excludedByMother);
        return;
    }
    // Without mother or father, every grandmother class entered goes to its own rule; this block
    // decides no exclusion between them.
    if (s.father == 0) {
        if (s.fathersMother != 0) {
            ruleFathersMother(s);
        }
        if (s.mothersMother != 0) {
            ruleMothersMother(s);
        }
        if (s.mothersMothersMother != 0) {
            ruleMothersMothersMother(s);
        }
        if (s.fathersMothersMother != 0) {
            ruleFathersMothersMother(s);
        }
        if (s.fathersFathersMother != 0) {
            ruleFathersFathersMother(s);
        }
        return;
    }
    // The father excludes his mother and the great-grandmothers of his side.
    recordRulings(s, {Heir::fathersMother, Heir::fathersMothersMother, Heir::fathersFathersMother},
                  Reason::excludedByFather);
    // With the father alive only the mother's side is left, and there the nearer grandmother
    // excludes her own mother. The two are therefore alternatives here, unlike in the block above.
    if (s.mothersMother != 0) {
        ruleMothersMother(s);
        recordRuling(s, Heir::mothersMothersMother, Reason::excludedByMothersMother);
    } else if (s.mothersMothersMother != 0) {
        ruleMothersMothersMother(s);
    }
}

} // namespace

Refused classifyHeirsOrRefuse(CalculationState& state, const HeirEntries& entries) {
    resetState(state);
    // Slot 0 stays unused: fillDivision reads from slot 1, and belongsToDistantKindred takes
    // nextSlot 1 to mean no sharer.
    state.nextSlot = 1;
    if (Refused refusal = readCounts(state, entries)) {
        return refusal;
    }
    // The order of these calls shows in the report, since sharers take slots as their rules run
    // and fillDivision lists them by slot: descendants, spouse, paternal line, siblings, then
    // mother or grandmothers.
    classifyDescendants(state);
    classifySpouse(state);
    classifyPaternalLine(state);
    classifySiblings(state);
    classifyMotherAndGrandmothers(state);
    return std::nullopt;
}

void classifyHeirs(CalculationState& state, const HeirEntries& entries) {
    if (const Refused refusal = classifyHeirsOrRefuse(state, entries)) {
        throwRefusal(*refusal);
    }
}

} // namespace harzel
