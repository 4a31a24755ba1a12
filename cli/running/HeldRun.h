// SPDX-License-Identifier: GPL-3.0-or-later
// A case with an heir not yet known (CaseInput::uncertain): the estate and
// its deductions read as for any case, every outcome divided, and what is
// paid now settled in money when an estate is given.
#pragma once

#include "CaseInput.h"
#include "CaseRun.h"
#include "harzel/EstateSettlement.h"
#include "harzel/HeldDivision.h"

#include <optional>

namespace harzel::cli {

struct HeldCaseResult {
    HeldDivision division;
    std::optional<EstateSettlement> amounts; // with an estate: what is paid now, and kept
    bool deductionsGiven = false;
};

// False with the refusal when the entries, the estate or the heir's class or
// place are refused.
bool runHeldCaseOrRefuse(const CaseInput& input, HeldCaseResult& result, CaseRefusal& refusal);

} // namespace harzel::cli
