/*
 * Turns the entered head counts into fixed shares and residuary heirs, all kept in one
 * CalculationState that the steps change in turn. The counts are read and checked in full first,
 * because the rule for one class looks at the counts of others. Then the descendants, the spouse,
 * the paternal line, the siblings and the mother's side are settled in that order. Each step
 * decides who is excluded and calls the rule functions of the classes that remain, or names a lone
 * male class as residuary heir itself.
 */
#include "harzel/Classification.h"

#include "DescendantShares.h"
#include "MotherGrandmotherShares.h"
#include "ShareRuleSupport.h"
#include "SiblingShares.h"
#include "SpousePaternalShares.h"
#include "harzel/Conversion.h"
#include "harzel/Errors.h"

namespace harzel {
namespace {

// Replaces the whole residuary record, so female heirs set by an earlier step are wiped together
// with the male ones. The empty female name means that no female line is listed.
void makeResiduary(CalculationState& state, Label label, std::int32_t count) {
    state.residuary = {label, "", count, 0};
}

// Counts below zero and households that cannot exist are refused where they
// are read, so the first bad entry in reading order is the one named. The
// husband is read just before the wives, so the two are checked together as
// soon as the wives are read.
void readCounts(CalculationState& state, const HeirEntries& entries) {
    // entries[i] belongs to heirClasses[i], so the order of that table is the reading order of the
    // boxes.
    for (std::size_t i = 0; i < heirClasses.size(); ++i) {
        const HeirClass& heir = heirClasses[i];
        const std::int32_t count = readEntry(entries[i]);
        if (count < 0) {
            throw NegativeCountError(entries[i]);
        }
        if (count > heir.mostPersons) {
            throw TooManyPersonsError(heir.turkishName, heir.mostPersons, entries[i]);
        }
        // heir.count is a pointer to a member, which lets one loop fill all the count fields. The
        // value is stored after both range checks, so the rules never meet a negative count.
        state.*heir.count = count;
        if (state.husband != 0 && state.wives != 0) {
            throw HusbandAndWivesError();
        }
    }
}

void classifyDescendants(CalculationState& s) {
    if (s.daughters > 0) {
        // Sons beside daughters are handled inside this rule, which is why the daughters are
        // tested before the sons.
        ruleDaughters(s);
    } else if (s.sons > 0) {
        makeResiduary(s, "OGLU", s.sons);
    }
    // A son shuts out all the son's children, so the lower generations are not looked at.
    if (s.sons != 0) {
        return;
    }
    if (s.sonsDaughters > 0) {
        ruleSonsDaughters(s);
    } else if (s.sonsSons > 0) {
        makeResiduary(s, "OGLUNUN OGLU", s.sonsSons);
    }
    if (s.sonsSons != 0) {
        return;
    }
    // This must come after ruleSonsDaughters, since sonsDaughterHasShare decides who joins the
    // residuary heirs here.
    if (s.sonsSonsDaughters > 0) {
        ruleSonsSonsDaughters(s);
    } else if (s.sonsSonsSons > 0) {
        // Son's daughters without a fixed share join the son's son's son.
        if (s.sonsDaughters > 0 && !s.sonsDaughterHasShare) {
            // With two daughters, one son's daughter and one son's son's son, ruleSonsDaughters
            // gives no share, so she is entered here with count 1. With a single daughter she has
            // 1/6 already and the male heir stands alone.
            s.residuary.femaleName = "OGLUNUN KIZI";
            s.residuary.femaleCount = s.sonsDaughters;
        } else {
            s.residuary.femaleName = "";
            s.residuary.femaleCount = 0;
        }
        s.residuary.maleName = "OGLUNUN OGLUNUN OGLU";
        s.residuary.maleCount = s.sonsSonsSons;
    }
}

void classifySpouse(CalculationState& s) {
    if (s.husband != 0) {
        ruleHusband(s);
    } else if (s.wives != 0) {
        ruleWives(s);
    }
}

void classifyPaternalLine(CalculationState& s) {
    // The nearest male ancestor present is the one whose rule runs; the returns keep the farther
    // ones out.
    if (s.father != 0) {
        ruleFather(s);
        return;
    }
    if (s.fathersFather != 0) {
        ruleFathersFather(s);
        return;
    }
    if (s.fathersFathersFather != 0) {
        ruleFathersFathersFather(s);
    }
}

void classifySiblings(CalculationState& s) {
    if (rules::siblingsExcluded(s)) {
        return;
    }
    if (s.fullSisters != 0) {
        ruleFullSisters(s);
    }
    // When full sisters are present too, ruleFullSisters is the one rule called for both, and the
    // brothers are not entered separately.
    if (s.fullSisters == 0 && s.fullBrothers != 0) {
        makeResiduary(s, "ERKEK KARDES", s.fullBrothers);
    }
    // A full brother keeps the paternal siblings out, but not the maternal ones, who are tested
    // after this block.
    if (s.fullBrothers == 0) {
        if (s.paternalSisters != 0) {
            rulePaternalSisters(s);
        }
        // Paternal brothers are entered here when no paternal sister is present. The last test
        // keeps them from overwriting the residuary record when the full sisters take the residue.
        if (s.paternalBrothers != 0 && s.paternalSisters == 0 &&
            !fullSistersTakeResidueBesideDaughters(s)) {
            makeResiduary(s, "BABADAN ERKEK KARDES", s.paternalBrothers);
        }
    }
    if (s.maternalSiblings != 0) {
        ruleMaternalSiblings(s);
    }
}

void classifyMotherAndGrandmothers(CalculationState& s) {
    if (s.mother != 0) {
        ruleMother(s); // the mother excludes every grandmother
        return;
    }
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
    if (s.mothersMother != 0) {
        // With the father alive, the mother's mother shuts out her own mother at this point.
        // Without him, each grandmother present reaches her own rule.
        ruleMothersMother(s);
    } else if (s.mothersMothersMother != 0) {
        ruleMothersMothersMother(s);
    }
}

} // namespace

void classifyHeirs(CalculationState& state, const HeirEntries& entries) {
    resetState(state);
    // Slots are counted from 1, and divisionOf starts reading there too.
    state.nextSlot = 1;
    readCounts(state, entries);
    classifyDescendants(state);
    classifySpouse(state);
    classifyPaternalLine(state);
    classifySiblings(state);
    classifyMotherAndGrandmothers(state);
}

} // namespace harzel
