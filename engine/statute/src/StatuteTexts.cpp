// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the Civil Code's division, one place for every front end.
#include "harzel/StatutoryDivision.h"

#include <array>

namespace harzel::statute {
namespace {

struct RoleWords {
    std::string_view key;
    std::string_view turkish;
};

// In the order of StatuteRole.
constexpr std::array<RoleWords, 8> roleWords = {{
    {"descendant", "altsoy"},
    {"parent", "ana/baba"},
    {"sibling", "kardeş"},
    {"nephew-or-further", "kardeşin altsoyu"},
    {"grandparent", "büyükana/büyükbaba"},
    {"uncle/aunt", "amca, hala, dayı, teyze"},
    {"cousin-or-further", "amca/hala/dayı/teyze altsoyu"},
    {"spouse", "sağ kalan eş"},
}};

constexpr std::array<std::string_view, 4> parentelaTexts = {
    "",
    "1. zümre (altsoy)",
    "2. zümre (ana, baba ve altsoyları)",
    "3. zümre (büyükana, büyükbaba ve altsoyları)",
};

} // namespace

std::string_view roleKey(StatuteRole role) {
    return roleWords[static_cast<std::size_t>(role)].key;
}

std::string_view roleText(StatuteRole role) {
    return roleWords[static_cast<std::size_t>(role)].turkish;
}

std::string_view parentelaText(Parentela parentela) {
    return parentela >= 1 && parentela <= 3 ? parentelaTexts[static_cast<std::size_t>(parentela)]
                                            : std::string_view();
}

} // namespace harzel::statute
