// SPDX-License-Identifier: GPL-3.0-or-later
// The rules inside the nearest class of the distant kindred: who of them
// inherits (degree, child of an heir, strength of blood) and how the kin's
// portion is divided among them under each method.
#pragma once

#include "KinFraction.h"
#include "harzel/KinDivision.h"

#include <vector>

namespace harzel::kin {

// One entry with persons on it: what its persons take together of the kin's
// portion, or why they take nothing.
struct Claim {
    KinPath path;
    KinClass kinClass;
    std::int32_t count = 0;
    Fraction amount;
    KinReason reason = KinReason::none;
};

using Group = std::vector<Claim*>;

// Divides the whole of the kin's portion (1) among claims of one class (and
// one generation in class 4), all with at least one person.
void divideClass(const Group& claims, KinMethod method);

} // namespace harzel::kin
