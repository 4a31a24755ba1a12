// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the division window for successive deaths: the first estate
// divided among the living heirs by the reduced result of the combined table,
// the table itself, and a page for each problem with its sihām and its step.
#pragma once

#include "DivisionPage.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Succession.h"

TaksimPage successionTaksimPage(const harzel::SuccessionResult& result,
                                const harzel::EstateFigures& figures);
