// SPDX-License-Identifier: GPL-3.0-or-later
// Later deaths under the Civil Code (TMK 580/2): "Mirasın açıldığı anda sağ
// olan mirasçı sonradan ölürse, onun miras hakkı kendi mirasçılarına kalır".
// The first estate is divided; then, in order of death, what each later
// deceased holds of it passes to his own heirs by his own family's division
// (his spouse included), the State taking its part where his family has
// nobody. One id in two trees is one person, whose parts add.
#pragma once

#include "harzel/FamilyRefusal.h"
#include "harzel/FamilyTree.h"
#include "harzel/LaterDeaths.h"
#include "harzel/StatuteFraction.h"
#include "harzel/StatutoryDivision.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace harzel::statute {

// One later death: what he held of the first estate, and his own family's
// division that passes it on.
struct PassedEstate {
    LaterDeath death;
    Fraction passed;       // his part of the first estate when he died
    StatutoryDivision own; // his family's division, of his whole estate
};

// What one heir took of the first estate through one later death.
struct PassedPart {
    std::string heir;               // his key
    std::size_t estate = 0;         // index into Transmission::estates
    Fraction share;                 // of the first estate
    std::vector<StatuteRole> roles; // his roles in the later deceased's family
};

// A later deceased who holds nothing of the estate: refused (NOT_HEIR) when
// the Code is the only law asked, left out with a note beside Hanafi law,
// which may give him a part the Code does not.
enum class NoShare { refuse, leaveOut };

struct Transmission {
    // The first estate among the living: the first division's parentela,
    // disposable part and notes (with one note per later death), its heirs
    // those still alive and those the later deaths brought in, in that
    // order, each with every part added; the State's part includes what
    // passed to it. Shares and the State's part add up to 1.
    StatutoryDivision result;
    std::vector<PassedEstate> estates; // in order of death
    std::vector<PassedPart> parts;     // in the order passed
    std::vector<LaterDeath> leftOut;   // NoShare::leaveOut: who held nothing, in order of death
};

// Passes on the later deaths of a tree read by readFamilyTree, starting from
// its division `first`. Refuses a later deceased who holds nothing of the
// estate (NOT_HEIR, unless `noShare` leaves him out), a person who is an heir of a later death
// after he died himself (BAD_INPUT), a later death entered twice (BAD_INPUT) and a figure too large
// to hold (OVERFLOW).
// A later death of mülk before 1926 passes by feraiz: whoever can divide by
// Hanafi law gives its division as the Code's (without one it is refused,
// MULK_HANAFI).
using MulkDivision = std::function<Refusable<StatutoryDivision>(const FamilyTree&)>;

Refusable<Transmission> transmitLaterDeaths(const FamilyTree& tree, StatutoryDivision first,
                                            NoShare noShare = NoShare::refuse,
                                            const MulkDivision& mulk = {});

} // namespace harzel::statute
