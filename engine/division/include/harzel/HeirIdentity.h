// SPDX-License-Identifier: GPL-3.0-or-later
// Which heir classes a label of the division stands for: one of the 22 entry
// classes, two of them joined under one label ("OGLUN KIZI VE OGLUN OGLUNUN
// KIZI"), one of the twenty distant residuary classes, or one relative of the
// distant kindred named by his path. Other code keys what it adds to a line of
// the division (an explanation, an amount) on this.
#pragma once

#include "harzel/HeirClasses.h"
#include "harzel/KinPath.h"
#include "harzel/Unit3.h"

#include <cstdint>
#include <string_view>

namespace harzel {

struct HeirIdentity {
    std::uint32_t entryClasses = 0; // bit i: heirClasses[i]
    std::int32_t distantClass = 0;  // 1..20: asabeNames[distantClass]; 0: none
    KinPath kin{};                  // a relative of the distant kindred; empty: none

    bool empty() const { return entryClasses == 0 && distantClass == 0 && kin.empty(); }
    // Whether heirClasses[index] is one of the classes.
    bool contains(int index) const { return ((entryClasses >> index) & 1u) != 0; }
    bool operator==(const HeirIdentity&) const = default;
};

// The classes that a label the engine writes stands for; empty for any other
// text.
HeirIdentity heirIdentityOf(Label label);

// Whether a line of these heirs is a person's who stands in one of these
// places: an entry class (-1 for none), a distant residuary class (0 for
// none), or a relative of the distant kindred by his path's key (empty for
// none). Who counts a person somewhere keys what he takes on this.
bool standsFor(const HeirIdentity& heirs, int entryClass, int distantClass,
               std::string_view kinPath);

} // namespace harzel
