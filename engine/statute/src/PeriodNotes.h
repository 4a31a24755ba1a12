// SPDX-License-Identifier: GPL-3.0-or-later
// What the law of an earlier date asks of a tree before it divides, the
// notes that explain its division, the points where the sources are silent,
// and when the court and not a notary issues the certificate.
#pragma once

#include "harzel/StatutoryDivision.h"

#include <optional>
#include <string>
#include <vector>

namespace harzel::statute {

// The first question the period asks that the tree does not answer, or what
// it reaches that the program does not divide.
std::optional<FamilyRefusal> periodQuestions(const FamilyTree& tree, Period period);

// Mîrî and mevkufe land by the law of 17 Muharrem 1284 (1867): the children
// equally, a predeceased child's children his part; the spouse nothing.
Refusable<StatutoryDivision> divideByLandLaw1867(const FamilyTree& tree);

// The notes of a division under 743 or the 1913 land law.
std::vector<std::string> periodNotes(const FamilyTree& tree, const StatutoryDivision& division);

// "1913 tarihli arazi kanununun bu hükmü kaynaklarla doğrulanamadı: ...".
std::vector<std::string> periodWarnings(const FamilyTree& tree, const StatutoryDivision& division);

} // namespace harzel::statute
