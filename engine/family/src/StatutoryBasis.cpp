// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatutoryBasis.h"

namespace harzel::family {

std::string rolesBasis(std::span<const statute::StatuteRole> roles, statute::Period period) {
    std::string basis;
    for (const statute::StatuteRole role : roles) {
        if (!basis.empty()) {
            basis += "; ";
        }
        basis += statute::roleText(role);
        basis += " (";
        basis += statute::roleArticle(role, period);
        basis += ')';
    }
    return basis;
}

} // namespace harzel::family
