// SPDX-License-Identifier: GPL-3.0-or-later
// Every field of a case read from a batch line, written out so that two cases
// are the same exactly when their texts are: the tests and the batch fuzzer
// compare the two readings of a line by it, and show it where they differ.
#pragma once

#include "CaseInput.h"

#include <optional>
#include <string>
#include <string_view>

namespace harzel::cli {

inline std::string caseInputText(const CaseInput& input) {
    std::string text;
    // Each text with its length, so that no text can pass for two.
    const auto add = [&text](std::string_view name, std::string_view value) {
        text += name;
        text += '[';
        text += std::to_string(value.size());
        text += "]=";
        text += value;
        text += ' ';
    };
    const auto addOptional = [&add](std::string_view name,
                                    const std::optional<std::string>& value) {
        add(name, value ? *value : "(none)");
    };
    for (const std::string& entry : input.entries) {
        add("entry", entry);
    }
    add("asabe", input.asabe ? std::to_string(*input.asabe) : "(none)");
    add("asabeCount", input.asabeCount);
    addOptional("estate", input.estate);
    for (const KinEntry& relative : input.kin.entries) {
        add("path", relative.path);
        add("count", relative.count);
    }
    add("method", kinMethodKey(input.kin.method));
    addOptional("funeral", input.deductions.funeral);
    addOptional("debts", input.deductions.debts);
    addOptional("bequest", input.deductions.bequest);
    const std::optional<bool> consent = input.deductions.heirsConsent;
    add("heirsConsent", consent ? (*consent ? "true" : "false") : "(none)");
    add("explain", input.explain ? "true" : "false");
    return text;
}

} // namespace harzel::cli
