// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of a text joined by appending: g++ 12 warns falsely (-Wrestrict) on a
// literal prepended to a std::string.
#pragma once

#include <string>
#include <string_view>

namespace harzel {

template <typename... Pieces> std::string joinText(const Pieces&... pieces) {
    std::string text;
    (text.append(std::string_view(pieces)), ...);
    return text;
}

} // namespace harzel
