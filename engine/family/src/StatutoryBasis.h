// SPDX-License-Identifier: GPL-3.0-or-later
// In what capacity the Civil Code gives a person his share, with the
// articles, as the comparison shows it: "altsoy (TMK 495)".
#pragma once

#include "harzel/StatutoryDivision.h"

#include <span>
#include <string>

namespace harzel::family {

// Each role with its article, joined by "; "; empty for none.
// "altsoy (TMK 495)"; under an earlier law its article ("altsoy (743 m. 439)").
std::string rolesBasis(std::span<const statute::StatuteRole> roles,
                       statute::Period period = statute::Period::tmk2007);

} // namespace harzel::family
