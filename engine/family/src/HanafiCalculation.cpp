// SPDX-License-Identifier: GPL-3.0-or-later
#include "HanafiCalculation.h"

#include "harzel/Calculation.h"
#include "harzel/Errors.h"
#include "harzel/KinBySchool.h"
#include "harzel/KinDivision.h"
#include "harzel/Refusal.h"
#include "harzel/SchoolDivision.h"

#include <vector>

namespace harzel::family {
namespace {

constexpr std::string_view treasuryRefused =
    "Klasik görüşe göre mirasın bir kısmı Hazineye (beytülmâl) kalıyor; aile bölümü bunu "
    "göstermez, sonraki âlimlerin görüşünü (reddi) seçin";

HanafiCalculationResult calculateBySchool(const statute::HanafiFamily& family,
                                          SchoolChoice school) {
    const std::string asabeCount = std::to_string(family.asabeCount);
    std::optional<int> asabe;
    if (family.asabeClass > 0) {
        asabe = family.asabeClass;
    }
    CalculationState state;
    SchoolDivision divided;
    HanafiCalculation calculation;
    try {
        const CalculationResult result =
            divideBySchool(state, family.entries, {asabeCount, asabe}, school, divided);
        if (result.refusal) {
            return {std::nullopt, refusalMessage(*result.refusal)};
        }
        if (result.outcome == Outcome::settled) {
            calculation.explanation = explain(state);
        } else {
            std::vector<CheckedKinEntry> checked;
            if (const std::optional<KinRefusal> refusal = divideDistantKindredBySchoolOrRefuse(
                    {state.husband, state.wives}, family.kin, school, divided, checked)) {
                return {std::nullopt, kinRefusalMessage(*refusal)};
            }
        }
    } catch (const CalculationError& error) {
        return {std::nullopt, error.what()};
    }
    if (divided.treasuryShare != 0) {
        return {std::nullopt, std::string(treasuryRefused)};
    }
    calculation.division = divided.division;
    calculation.bySchool = std::move(divided);
    return {std::move(calculation), {}};
}

} // namespace

HanafiCalculationResult calculateHanafi(const statute::HanafiFamily& family, SchoolChoice school) {
    if (school.school != School::hanafi) {
        return calculateBySchool(family, school);
    }
    const std::string asabeCount = std::to_string(family.asabeCount);
    std::optional<int> asabe;
    if (family.asabeClass > 0) {
        asabe = family.asabeClass;
    }
    CalculationState state;
    HanafiCalculation calculation;
    try {
        const CalculationResult result =
            calculateOrRefuse(state, family.entries, {asabeCount, asabe});
        if (result.refusal) {
            return {std::nullopt, refusalMessage(*result.refusal)};
        }
        if (result.outcome == Outcome::settled) {
            calculation.division = divisionOf(state);
            calculation.explanation = explain(state);
        } else {
            std::vector<CheckedKinEntry> checked;
            if (const std::optional<KinRefusal> refusal = divideDistantKindredOrRefuse(
                    {state.husband, state.wives}, family.kin, KinMethod::muhammad,
                    calculation.division, checked)) {
                return {std::nullopt, kinRefusalMessage(*refusal)};
            }
        }
    } catch (const CalculationError& error) { // counts whose products pass 64 bits
        return {std::nullopt, error.what()};
    }
    return {std::move(calculation), {}};
}

} // namespace harzel::family
