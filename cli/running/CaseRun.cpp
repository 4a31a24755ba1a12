// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseRun.h"

#include "harzel/SchoolSettlement.h"

#include <utility>

namespace harzel::cli {

namespace {

bool refuseKin(const KinRefusal& kinRefusal, CaseRefusal& refusal) {
    appendKinRefusalMessage(refusal.message, kinRefusal);
    refusal.code = kinRefusal.code();
    return false;
}

} // namespace

bool runCaseOrRefuse(CalculationState& state, const CaseInput& input, bool explained,
                     CaseResult& result, CaseRefusal& refusal) {
    refusal.clear();
    std::optional<EstateFigures> figures;
    if (input.estate) {
        figures.emplace();
        if (!readFiguresOrRefuse(*input.estate, input.deductions, *figures, refusal.message)) {
            return false;
        }
    }
    result.bySchool = input.school.school != School::hanafi;
    const CalculationResult calculation =
        result.bySchool ? divideBySchool(state, input.entries, {input.asabeCount, input.asabe},
                                         input.school, result.school)
                        : calculateOrRefuse(state, input.entries, {input.asabeCount, input.asabe});
    if (calculation.refusal) {
        appendRefusalMessage(refusal.message, *calculation.refusal);
        return false;
    }
    result.outcome = calculation.outcome;
    result.explained = explained;
    if (result.outcome == Outcome::settled) {
        // Relatives given to a case that never reaches the distant kindred are
        // checked all the same: a mistyped one is refused, never passed over.
        // With none given there is nothing to check.
        if (!input.kin.entries.empty()) {
            if (const std::optional<KinRefusal> kinRefusal =
                    checkKinCaseOrRefuse(KinSpouse{}, input.kin.entries, result.checkedKin)) {
                return refuseKin(*kinRefusal, refusal);
            }
        }
        if (result.bySchool) {
            result.division = result.school.division;
        } else {
            fillDivision(state, result.division);
        }
        if (explained) {
            fillExplanation(state, result.explanation);
        }
    } else if (result.bySchool) {
        if (const std::optional<KinRefusal> kinRefusal = divideDistantKindredBySchoolOrRefuse(
                kinSpouseOf(state), input.kin.entries, input.school, result.school,
                result.checkedKin)) {
            return refuseKin(*kinRefusal, refusal);
        }
        result.division = result.school.division;
    } else {
        if (const std::optional<KinRefusal> kinRefusal = divideDistantKindredOrRefuse(
                kinSpouseOf(state), input.kin.entries, input.kin.method, result.division,
                result.checkedKin)) {
            return refuseKin(*kinRefusal, refusal);
        }
    }
    if (figures) {
        if (!result.amounts) {
            result.amounts.emplace(std::move(result.keptAmounts));
        }
        if (result.bySchool) {
            // The treasury's part of the school's division is an amount of its own.
            *result.amounts = settleSchoolDivision(*figures, result.school);
        } else {
            settleDivision(*figures, result.division, *result.amounts);
        }
        result.deductionsGiven = input.deductions.given();
    } else {
        if (result.amounts) {
            result.keptAmounts = std::move(*result.amounts);
            result.amounts.reset();
        }
        result.deductionsGiven = false;
    }
    return true;
}

} // namespace harzel::cli
