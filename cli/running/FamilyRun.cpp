// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyRun.h"

#include "FamilyBoth.h"
#include "FamilyOutput.h"
#include "HeldFamilyRun.h"
#include "LaterDeathOutput.h"
#include "PersonRowsOutput.h"
#include "harzel/FamilyComparison.h"
#include "harzel/HeldFamily.h"
#include "harzel/People.h"
#include "harzel/StatutoryAmounts.h"
#include "harzel/StatutoryTransmission.h"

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

FamilyResult divideFamily(const statute::TreeValue& value, FamilyLaw law,
                          const std::optional<EstateFigures>& figures, bool withText,
                          bool explained, SchoolChoice school) {
    const statute::Refusable<statute::FamilyTree> tree = statute::readFamilyInput(value);
    if (!tree) {
        return refused(tree.refusal());
    }
    if (family::hasUncertainHeir(*tree)) {
        return divideHeldFamilyByLaw(*tree, law, figures, withText, explained);
    }
    if (law != FamilyLaw::medeni) {
        return divideBesideHanafi(*tree, law, figures, withText, explained, school);
    }
    statute::Refusable<statute::StatutoryDivision> division = statute::divideByStatute(*tree);
    if (!division) {
        return refused(division.refusal());
    }
    // Each later death passes its share on (TMK 580/2); without one the
    // division stands as it is. One whom only the dates of a family of
    // persons make a later death, and who takes nothing, is left out.
    const statute::StatutoryDivision first = division.value();
    const statute::Refusable<statute::Transmission> transmission = statute::transmitLaterDeaths(
        *tree, std::move(division.value()),
        tree->derived ? statute::NoShare::leaveOut : statute::NoShare::refuse);
    if (!transmission) {
        return refused(transmission.refusal());
    }
    const statute::StatutoryDivision& living = transmission->result;
    const std::vector<family::LaterDeath> laterDeaths = laterDeathsOf(*transmission);
    const std::optional<statute::StatutoryAmounts> amounts =
        family::statutoryAmountsOf(living, figures);
    // Each person once, as beside Hanafi law, with the Code's side alone.
    constexpr RowLaws civilAlone{false, true};
    const family::StatutoryRows rows =
        family::statutoryRows(*tree, first, living, &transmission.value(), amounts);
    FamilyResult result;
    appendStatutoryJson(result.json, living, amounts);
    result.json.pop_back();
    appendLaterDeathsJson(result.json, laterDeaths);
    appendPersonsJson(result.json, rows.rows, rows.estateAmounts, civilAlone);
    result.json += '}';
    if (withText) {
        appendStatutoryText(result.text, living, amounts, statute::knownBy(*tree));
        appendLaterDeathsText(result.text, laterDeaths, statute::knownBy(*tree));
        result.text += '\n';
        appendPersonsText(result.text, rows.rows, civilAlone, !laterDeaths.empty());
    }
    return result;
}

} // namespace harzel::cli
