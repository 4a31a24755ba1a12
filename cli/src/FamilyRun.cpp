// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyRun.h"

#include "FamilyBoth.h"
#include "FamilyOutput.h"
#include "harzel/FamilyReading.h"
#include "harzel/StatutoryAmounts.h"

namespace harzel::cli {
namespace {

FamilyResult refused(const statute::FamilyRefusal& refusal) {
    FamilyResult result;
    result.refused = true;
    appendFamilyRefusalJson(result.json, refusal);
    result.message = familyRefusalMessage(refusal);
    return result;
}

} // namespace

std::optional<statute::StatutoryAmounts>
statutoryAmountsOf(const statute::StatutoryDivision& division,
                   const std::optional<EstateFigures>& figures) {
    if (!figures) {
        return std::nullopt;
    }
    return statute::statutoryAmounts(division, {figures->gross, figures->funeral, figures->debts,
                                                figures->bequest, figures->heirsConsent});
}

FamilyResult divideFamily(const statute::TreeValue& value, FamilyLaw law,
                          const std::optional<EstateFigures>& figures, bool withText) {
    const statute::Refusable<statute::FamilyTree> tree = statute::readFamilyTree(value);
    if (!tree) {
        return refused(tree.refusal());
    }
    const statute::Refusable<statute::StatutoryDivision> division = statute::divideByStatute(*tree);
    if (!division) {
        return refused(division.refusal());
    }
    if (law != FamilyLaw::medeni) {
        return divideBesideHanafi(*tree, *division, law, figures, withText);
    }
    const std::optional<statute::StatutoryAmounts> amounts = statutoryAmountsOf(*division, figures);
    FamilyResult result;
    appendStatutoryJson(result.json, *division, amounts);
    if (withText) {
        appendStatutoryText(result.text, *division, amounts);
    }
    return result;
}

} // namespace harzel::cli
