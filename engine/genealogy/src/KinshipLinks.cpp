// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinshipLinks.h"

namespace harzel::genealogy {

// Finds a child's father or mother through the families the child is linked to, and compares
// parents by key. parentKey makes the key, birthParent hands it out with the family, and
// relationTo looks for a given key among a person's links. An unnamed parent thus matches only
// within the one family.
std::string parentKey(const GedcomFamily& family, Role role) {
    const std::string& partner = role == Role::father ? family.husband : family.wife;
    if (!partner.empty()) {
        return partner;
    }
    return "#" + family.xref + (role == Role::father ? "#father" : "#mother");
}

Pedigree pedigreeIn(const GedcomPerson& child, std::string_view family, Role role) {
    for (const ChildLink& link : child.childOf) {
        if (link.family == family) {
            return role == Role::father ? link.father : link.mother;
        }
    }
    // No link to the family reads as birth.
    return Pedigree::birth;
}

std::optional<Pedigree> relationTo(const Gedcom& gedcom, const GedcomPerson& person,
                                   std::string_view key, Role role) {
    std::optional<Pedigree> nearest;
    for (const ChildLink& link : person.childOf) {
        const GedcomFamily* family = gedcom.family(link.family);
        if (family == nullptr || parentKey(*family, role) != key) {
            continue;
        }
        const Pedigree pedigree = role == Role::father ? link.father : link.mother;
        // Birth before adoption before the ties that make no kin.
        if (!nearest || static_cast<int>(pedigree) < static_cast<int>(*nearest)) {
            nearest = pedigree;
        }
    }
    return nearest;
}

Parent birthParent(const Gedcom& gedcom, const GedcomPerson& child, Role role) {
    for (const ChildLink& link : child.childOf) {
        // Each role is judged alone: a child adopted by the husband only keeps the wife as birth
        // mother here, while the search for a birth father goes on to the next family.
        const Pedigree pedigree = role == Role::father ? link.father : link.mother;
        const GedcomFamily* family = gedcom.family(link.family);
        if (pedigree != Pedigree::birth || family == nullptr) {
            continue;
        }
        const std::string& partner = role == Role::father ? family->husband : family->wife;
        // With the place empty, person is null although key is set.
        return {parentKey(*family, role), gedcom.person(partner), family->xref};
    }
    return {};
}

} // namespace harzel::genealogy
