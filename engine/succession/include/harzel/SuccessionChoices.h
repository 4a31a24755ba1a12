// SPDX-License-Identifier: GPL-3.0-or-later
// What a front end offers while the user adds the next death to a table:
// who may die next, and which persons already known may stand on a line of
// his household ("aynı kişi"). The composition still checks every choice.
#pragma once

#include "harzel/Succession.h"

#include <string>
#include <vector>

namespace harzel {

// The living persons with a part of the first estate, in table order: those
// who share the result, and so those whose death can be added next.
std::vector<int> livingHeirs(const SuccessionResult& result);

// The persons of the table who can be the heir on `line` of the household of
// `deceased`, the next to die: alive at his death, not he himself, of a sex
// the line allows (a person of unknown sex fits any line) and, when both are
// heirs of one earlier deceased, as many generations from him as the line
// says (his sister is not his mother) and no spouse of his own blood.
std::vector<int> sameCandidates(const SuccessionResult& result, int deceased, int line);

// The sex of the persons of a distant residuary class (1..20): the
// emancipator and the emancipator's emancipator may be a man or a woman; the
// other classes (nephews, uncles, cousins, the emancipator's male
// residuaries) are men.
Sex residuarySex(int asabeClass);

// The persons of the table who can be the residuary of class `asabeClass` in
// the household of `deceased`: chosen as for any line, of the class's sex.
std::vector<int> residuaryCandidates(const SuccessionResult& result, int deceased, int asabeClass);

// "mother.1": how a link names an entry of the problem being added.
std::string entryName(int line, int index);

} // namespace harzel
