// SPDX-License-Identifier: GPL-3.0-or-later
// The division window's page for an estate that waits on an heir not yet
// known: a row for what each heir is paid now and one for what is kept back,
// each outcome as a full division over the one common denominator, and the
// rules with their sources. The captions, the outcomes' headings and the
// notes are the report layer's (HeldReport), as the result window and the
// command line write them.
#pragma once

#include "DivisionPage.h"
#include "harzel/EstateSettlement.h"
#include "harzel/HeldDivision.h"

#include <QString>

// The settlement is settleHeldDivision's: a line for each group of shares,
// then the reserve.
TaksimPage heldTaksimPage(const harzel::HeldDivision& division,
                          const harzel::EstateSettlement& settlement);

// Each outcome's division beside what is paid now, a row per group of heirs
// and the reserve's row, as an HTML table.
QString heldOutcomesHtml(const harzel::HeldDivision& division);
