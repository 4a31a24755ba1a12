// The report of a division among the distant kindred, in the style of the
// division report: the spouse's line first, then each relative who takes a
// share, then a closing line naming the method (or the return to the spouse,
// or the treasury). Lines end with CR LF.
#pragma once

#include "harzel/KinDivision.h"

#include <string>

namespace harzel {

void appendKinReport(std::string& out, const KinDivision& division);

std::string kinReportText(const KinDivision& division);

} // namespace harzel
