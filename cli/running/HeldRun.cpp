// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldRun.h"

#include "Money.h"

#include <utility>

namespace harzel::cli {

bool runHeldCaseOrRefuse(const CaseInput& input, HeldCaseResult& result, CaseRefusal& refusal) {
    refusal.clear();
    std::optional<EstateFigures> figures;
    if (input.estate) {
        figures.emplace();
        if (!readFiguresOrRefuse(*input.estate, input.deductions, *figures, refusal.message)) {
            return false;
        }
    }
    UncertainCase uncertainCase;
    uncertainCase.entries = input.entries;
    uncertainCase.residuary = {input.asabeCount, input.asabe};
    uncertainCase.kin = input.kin.entries;
    uncertainCase.method = input.kin.method;
    uncertainCase.heir = *input.uncertain;
    HeldResult held = divideWithUncertainHeir(uncertainCase);
    if (!held.division) {
        refusal.message = std::move(held.refusal.message);
        refusal.code = held.refusal.code;
        return false;
    }
    result.division = std::move(*held.division);
    if (figures) {
        result.amounts = settleHeldDivision(*figures, result.division);
        result.deductionsGiven = input.deductions.given();
    }
    return true;
}

} // namespace harzel::cli
