// SPDX-License-Identifier: GPL-3.0-or-later
// In what capacity the Civil Code gives a person his share, with the
// articles, as the comparison shows it: "altsoy (TMK 495)".
#pragma once

#include "harzel/StatutoryDivision.h"

#include <span>
#include <string>

namespace harzel::family {

// Each role with its article, joined by "; "; empty for none.
std::string rolesBasis(std::span<const statute::StatuteRole> roles);

} // namespace harzel::family
