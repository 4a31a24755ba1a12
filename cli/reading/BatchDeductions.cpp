// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchDeductions.h"

#include "BatchValues.h"

#include <array>
#include <optional>
#include <string>

namespace harzel::cli::batch {
namespace {

constexpr std::string_view consentShape = "\"heirsConsent\" true ya da false olmalı";

// The keys of the amounts taken out of the estate, with the message for a
// value that is not an amount.
struct DeductionKey {
    std::string_view key;
    std::optional<std::string> EstateDeductions::*amount;
    std::string_view shapeMessage;
};

constexpr std::array<DeductionKey, 3> deductionKeys = {{
    {"funeral", &EstateDeductions::funeral, "\"funeral\" metin ya da sayı olmalı"},
    {"debts", &EstateDeductions::debts, "\"debts\" metin ya da sayı olmalı"},
    {"bequest", &EstateDeductions::bequest, "\"bequest\" metin ya da sayı olmalı"},
}};

} // namespace

DeductionRead readDeduction(std::string_view key, ondemand::value& value,
                            EstateDeductions& deductions, LineRefusal& refusal) {
    if (key == "heirsConsent") {
        const std::optional<ondemand::json_type> type = typeOf(value, refusal);
        if (!type) {
            return DeductionRead::refused;
        }
        bool consent = false;
        if (*type != ondemand::json_type::boolean || value.get_bool().get(consent)) {
            refuseShape(value, *type, consentShape, refusal);
            return DeductionRead::refused;
        }
        deductions.heirsConsent = consent;
        return DeductionRead::read;
    }
    for (const DeductionKey& deduction : deductionKeys) {
        if (key == deduction.key) {
            const std::optional<std::string_view> text =
                entryText(value, deduction.shapeMessage, refusal);
            if (!text) {
                return DeductionRead::refused;
            }
            deductions.*deduction.amount = *text;
            return DeductionRead::read;
        }
    }
    return DeductionRead::other;
}

bool estateBesideDeductions(bool estateGiven, const EstateDeductions& deductions,
                            LineRefusal& refusal) {
    const std::optional<std::string_view> refused =
        deductionsRefusal(estateGiven, deductions.givenOnes());
    return !refused || refusal.say(*refused);
}

} // namespace harzel::cli::batch
