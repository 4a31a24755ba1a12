// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyRun.h"

#include "FamilyBoth.h"
#include "FamilyOutput.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyReading.h"
#include "harzel/StatutoryAmounts.h"

namespace harzel::cli {
namespace {

// Leads a tree from its parsed JSON value to the finished result through steps that can each
// refuse, and the first refusal ends the run. The tree is read once, before the law is looked at;
// Hanafi law, alone or beside the Code, is then left to divideBesideHanafi. For the Code alone the
// estate is divided, later deaths pass their shares on, and amounts and output follow from what
// the living hold.
FamilyResult refused(const statute::FamilyRefusal& refusal) {
    FamilyResult result;
    result.refused = true;
    appendFamilyRefusalJson(result.json, refusal);
    result.message = familyRefusalMessage(refusal);
    return result;
}

} // namespace

FamilyResult divideFamily(const statute::TreeValue& value, FamilyLaw law,
                          const std::optional<EstateFigures>& figures, bool withText) {
    const statute::Refusable<statute::FamilyTree> tree = statute::readFamilyTree(value);
    if (!tree) {
        return refused(tree.refusal());
    }
    if (law != FamilyLaw::medeni) {
        return divideBesideHanafi(*tree, law, figures, withText);
    }
    const statute::Refusable<statute::StatutoryDivision> division = statute::divideByStatute(*tree);
    if (!division) {
        return refused(division.refusal());
    }
    const std::optional<statute::StatutoryAmounts> amounts =
        family::statutoryAmountsOf(*division, figures);
    FamilyResult result;
    appendStatutoryJson(result.json, *division, amounts);
    if (withText) {
        appendStatutoryText(result.text, *division, amounts);
    }
    return result;
}

} // namespace harzel::cli
