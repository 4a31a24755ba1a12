// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinInput.h"

#include <utility>

namespace harzel::cli {

void KinInput::keepAside() {
    for (KinEntry& entry : entries) {
        spare_.push_back(std::move(entry));
    }
    entries.clear();
}

std::optional<KinEntry> kinEntryFromOption(std::string_view text) {
    const std::size_t equals = text.rfind('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KinEntry{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

KinSpouse kinSpouseOf(const CalculationState& state) {
    return {state.husband, state.wives};
}

} // namespace harzel::cli
