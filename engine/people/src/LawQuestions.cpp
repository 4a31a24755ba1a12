// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/LawQuestions.h"

#include <array>

namespace harzel::statute {
namespace {

// Each in the order of its enum, the unstated value first.
constexpr std::array<std::string_view, 5> propertyKeys = {"", "mulk", "miri", "mevkufe", "unknown"};
constexpr std::array<std::string_view, 3> choiceKeys = {"", "usufruct", "ownership"};
constexpr std::array<std::string_view, 4> paternityKeys = {"", "recognition", "judgment",
                                                           "natural"};

template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(const std::array<std::string_view, N>& keys, std::string_view text) {
    for (std::size_t i = 1; i < N; ++i) {
        if (keys[i] == text) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PropertyKind> propertyKindOf(std::string_view text) {
    return valueOf<PropertyKind>(propertyKeys, text);
}

std::string_view propertyKindKey(PropertyKind kind) {
    return propertyKeys[static_cast<std::size_t>(kind)];
}

std::optional<SpouseChoice> spouseChoiceOf(std::string_view text) {
    return valueOf<SpouseChoice>(choiceKeys, text);
}

std::string_view spouseChoiceKey(SpouseChoice choice) {
    return choiceKeys[static_cast<std::size_t>(choice)];
}

std::optional<Paternity> paternityOf(std::string_view text) {
    return valueOf<Paternity>(paternityKeys, text);
}

std::string_view paternityKey(Paternity paternity) {
    return paternityKeys[static_cast<std::size_t>(paternity)];
}

} // namespace harzel::statute
