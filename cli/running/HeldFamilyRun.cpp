// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldFamilyRun.h"

#include "FamilyOutput.h"
#include "HeldFamilyOutput.h"
#include "HeldOutput.h"
#include "JsonOutput.h"
#include "SuccessiveOutput.h"
#include "harzel/HeldFamily.h"

namespace harzel::cli {
namespace {

// The refusal of an outcome, as the family's own refusals are written.
FamilyResult refused(const family::ComparisonRefusal& refusal) {
    FamilyResult result;
    result.refused = true;
    if (refusal.source == family::ComparisonRefusal::Source::tree) {
        appendFamilyRefusalJson(result.json, refusal.tree);
        result.message = familyRefusalMessage(refusal.tree);
    } else if (refusal.source == family::ComparisonRefusal::Source::succession) {
        appendSuccessionRefusalJson(result.json, refusal.succession);
        result.message = refusal.message + ".";
    } else {
        result.message = refusal.message + ".";
        appendJsonError(result.json, result.message);
    }
    return result;
}

} // namespace

FamilyResult divideHeldFamilyByLaw(const statute::FamilyTree& tree, FamilyLaw law,
                                   const std::optional<EstateFigures>& figures, bool withText,
                                   bool explained) {
    const family::Refusable<family::HeldFamily> held = family::divideHeldFamily(tree, figures);
    if (!held) {
        return refused(held.refusal());
    }
    FamilyResult result;
    std::string hanafi;
    appendHeldJson(hanafi, held->hanafi, held->amounts, held->deductionsGiven, explained);
    std::string statutory;
    appendHeldStatuteJson(statutory, *held);
    if (law == FamilyLaw::hanafi) {
        result.json = std::move(hanafi);
    } else if (law == FamilyLaw::medeni) {
        result.json = std::move(statutory);
    } else {
        result.json =
            "{\"outcome\":\"both\",\"hanafi\":" + hanafi + ",\"statutory\":" + statutory + '}';
    }
    if (!withText) {
        return result;
    }
    if (law != FamilyLaw::medeni) {
        if (law == FamilyLaw::both) {
            result.text += "=== Hanefî hukuku ===\n";
        }
        appendHeldText(result.text, held->hanafi, held->amounts, held->deductionsGiven);
    }
    if (law != FamilyLaw::hanafi) {
        if (law == FamilyLaw::both) {
            result.text += "\n=== Türk Medeni Kanunu ===\n";
        }
        appendHeldStatuteText(result.text, *held);
    }
    return result;
}

} // namespace harzel::cli
