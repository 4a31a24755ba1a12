// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of a message joined into one text.
#pragma once

#include <string>

namespace harzel {

// Joined by appending: g++ 12 warns falsely (-Wrestrict) on a literal
// prepended to a std::string.
template <typename... Pieces> std::string join(const Pieces&... pieces) {
    std::string text;
    (text.append(pieces), ...);
    return text;
}

} // namespace harzel
