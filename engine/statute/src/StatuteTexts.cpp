// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the Civil Code's division, one place for every front end.
#include "harzel/StatutoryDivision.h"

#include <array>

namespace harzel::statute {
namespace {

// Keeps the fixed wording for heir roles and parentelae in tables that the small lookup functions
// read by position. A role's enum value is its row number, so a new or moved StatuteRole needs the
// same change in the table.
struct RoleWords {
    std::string_view key;
    std::string_view turkish;
    std::string_view article;
};

// In the order of StatuteRole.
constexpr std::array<RoleWords, 8> roleWords = {{
    {"descendant", "altsoy", "TMK 495"},
    {"parent", "ana/baba", "TMK 496"},
    {"sibling", "kardeş", "TMK 496"},
    {"nephew-or-further", "kardeşin altsoyu", "TMK 496"},
    {"grandparent", "büyükana/büyükbaba", "TMK 497"},
    {"uncle/aunt", "amca, hala, dayı, teyze", "TMK 497"},
    {"cousin-or-further", "amca/hala/dayı/teyze altsoyu", "TMK 497"},
    {"spouse", "sağ kalan eş", "TMK 499"},
}};

// Entry 0 is a placeholder that lets the parentela number serve directly as index.
constexpr std::array<std::string_view, 4> parentelaTexts = {
    "",
    "1. zümre (altsoy)",
    "2. zümre (ana, baba ve altsoyları)",
    "3. zümre (büyükana, büyükbaba ve altsoyları)",
};

} // namespace

// The role is not range-checked, here or in the two lookups below.
std::string_view roleKey(StatuteRole role) {
    return roleWords[static_cast<std::size_t>(role)].key;
}

std::string_view roleText(StatuteRole role) {
    return roleWords[static_cast<std::size_t>(role)].turkish;
}

std::string_view roleArticle(StatuteRole role) {
    return roleWords[static_cast<std::size_t>(role)].article;
}

std::string_view roleArticle(StatuteRole role, Period period) {
    // In the order of StatuteRole: 743 arts. 439-441 and 444, both texts.
    constexpr std::array<std::string_view, 8> articles743 = {
        "743 m. 439", "743 m. 440", "743 m. 440", "743 m. 440",
        "743 m. 441", "743 m. 441", "743 m. 441", "743 m. 444",
    };
    switch (period) {
    case Period::mk743Original:
    case Period::mk743Amended:
        return articles743[static_cast<std::size_t>(role)];
    case Period::ottomanMiri1867:
        return "1284 tarihli intikal kanunu";
    case Period::ottomanMiri1913:
        return "1913 tarihli intikal kanunu";
    case Period::ottomanMulk:
        return "Hanafi feraizi";
    default:
        return roleArticle(role);
    }
}

// Any number outside 1 to 3 gives an empty view, so the table is never read out of bounds.
std::string_view parentelaText(Parentela parentela) {
    return parentela >= 1 && parentela <= 3 ? parentelaTexts[static_cast<std::size_t>(parentela)]
                                            : std::string_view();
}

} // namespace harzel::statute
