// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SuccessionRefusal.h"

#include <array>

namespace harzel {

// Turns a fault into what programs and users read: a stable name for its code, and a message with
// the problem and entry in front. The names are indexed by the enum's value, so both must keep the
// same order and length; at() throws for a value beyond the table.
std::string_view successionCodeName(SuccessionCode code) {
    static constexpr std::array<std::string_view, 12> names = {
        "no_problems", "too_many",    "bad_input", "bad_ref",   "twice",    "not_heir",
        "dead_heir",   "double_role", "sex",       "household", "no_heirs", "overflow"};
    return names.at(static_cast<std::size_t>(code));
}

SuccessionRefusal refuseSuccession(SuccessionCode code, int problem, std::string entry,
                                   std::string_view text) {
    std::string message;
    if (problem > 0) {
        message = std::to_string(problem);
        message += ". mesele";
        // The entry is written only after a problem number; with problem 0 it is kept in the field
        // but left out of the message.
        if (!entry.empty()) {
            message.append(", \"").append(entry).append("\"");
        }
        message += ": ";
    }
    message += text;
    return {code, problem, std::move(entry), std::move(message)};
}

std::string fillText(std::string_view text, std::string_view value) {
    std::string filled(text);
    // Only the first "{}" is replaced, and a text without one is returned unchanged.
    if (const auto at = filled.find("{}"); at != std::string::npos) {
        filled.replace(at, 2, value);
    }
    return filled;
}

} // namespace harzel
