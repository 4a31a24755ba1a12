// SPDX-License-Identifier: GPL-3.0-or-later
// The estate settled over a division by another school than the Hanafi. What
// the school leaves the public treasury (beytülmâl) under the classical view
// of the Maliki and Shafi'i schools, the surplus or the distant kindred's
// part, is an amount of its own: it is cut to the kuruş as a line is, and the
// heirs' amounts, the treasury's and the kuruş left over add up to what the
// heirs share.
#pragma once

#include "harzel/EstateSettlement.h"
#include "harzel/SchoolDivision.h"

namespace harzel {

// The settlement's lines in the order of school.division's lines; the
// treasury's part in `treasury`. A division among the distant kindred that
// leaves everything to the treasury gives it the whole, as settleDivision
// does.
EstateSettlement settleSchoolDivision(const EstateFigures& figures, const SchoolDivision& school);

} // namespace harzel
