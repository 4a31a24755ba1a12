// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchDeductions.h"

#include "BatchValues.h"

#include <array>
#include <optional>
#include <string>

namespace harzel::cli::batch {
namespace {

// The messages end without a full stop: appendCase in Batch.cpp adds one when it writes the
// refusal.
constexpr std::string_view consentShape = "\"heirsConsent\" must be true or false";
constexpr std::string_view deductionsAlone =
    "\"funeral\", \"debts\", \"bequest\" and \"heirsConsent\" need an \"estate\"";

// The keys of the amounts taken out of the estate, with the message for a
// value that is not an amount.
struct DeductionKey {
    std::string_view key;
    // A pointer to member, so that the one loop in readDeduction can fill whichever field the
    // matching row names.
    std::optional<std::string> EstateDeductions::*amount;
    std::string_view shapeMessage;
};

constexpr std::array<DeductionKey, 3> deductionKeys = {{
    {"funeral", &EstateDeductions::funeral, "\"funeral\" must be a string or a number"},
    {"debts", &EstateDeductions::debts, "\"debts\" must be a string or a number"},
    {"bequest", &EstateDeductions::bequest, "\"bequest\" must be a string or a number"},
}};

} // namespace

bool readDeduction(std::string_view key, ondemand::value& value, EstateDeductions& deductions) {
    if (key == "heirsConsent") {
        const ondemand::json_type type = typeOf(value);
        bool consent = false;
        if (type != ondemand::json_type::boolean || value.get_bool().get(consent)) {
            refuseShape(value, type, consentShape);
        }
        deductions.heirsConsent = consent;
        return true;
    }
    for (const DeductionKey& deduction : deductionKeys) {
        if (key == deduction.key) {
            deductions.*deduction.amount = entryText(value, deduction.shapeMessage);
            return true;
        }
    }
    return false;
}

void requireEstateForDeductions(bool estateGiven, const EstateDeductions& deductions) {
    if (deductions.given() && !estateGiven) {
        refuse(deductionsAlone);
    }
}

} // namespace harzel::cli::batch
