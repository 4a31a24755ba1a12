// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomLinks.h"

#include "GedcomFaults.h"

#include <algorithm>

namespace harzel::genealogy {
namespace {

// Merges what persons and families say of each other into one Gedcom whose links agree from both
// sides. Both record lists are indexed by xref first, so a duplicate is refused before a link is
// followed. The families' CHIL lines are then applied to the persons, the persons' FAMC and FAMS
// lines to the families, and last the partners back to the persons. Places that name an absent
// person are emptied before a FAMS may claim them.
template <typename Items> bool holds(const Items& items, std::string_view item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The husband's or wife's place the person takes in a family that names
// him only from his side (FAMS): the empty one his sex fits.
bool takePlace(GedcomFamily& family, const GedcomPerson& person) {
    if (family.husband == person.xref || family.wife == person.xref) {
        return true;
    }
    // Unknown sex fits either place and tries the husband's first: with that one filled and the
    // wife's empty, the person becomes the wife. A male whose family already has another husband
    // gets no place, and the caller drops his FAMS.
    const bool asHusband = family.husband.empty() && person.sex != statute::Sex::female;
    const bool asWife = family.wife.empty() && person.sex != statute::Sex::male;
    if (asHusband) {
        family.husband = person.xref;
    } else if (asWife) {
        family.wife = person.xref;
    }
    return asHusband || asWife;
}

} // namespace

// The reference points into the vector, so it holds only until the next link is added.
ChildLink& linkTo(std::vector<ChildLink>& links, std::string_view family) {
    for (ChildLink& link : links) {
        if (link.family == family) {
            return link;
        }
    }
    links.push_back({std::string(family)});
    return links.back();
}

void tell(Pedigree& link, Pedigree said) {
    // Of several statements other than birth the last wins: adopted, then step, then birth leaves
    // step.
    if (said != Pedigree::birth) {
        link = said;
    }
}

GedcomResult<Gedcom> linkGedcom(RawGedcom raw) {
    Gedcom gedcom;
    gedcom.persons = std::move(raw.persons);
    for (std::size_t i = 0; i < gedcom.persons.size(); ++i) {
        if (!gedcom.personIndex.emplace(gedcom.persons[i].xref, i).second) {
            return gedcomFault(GedcomFaultKind::twiceDefined, gedcom.persons[i].line,
                               gedcom.persons[i].xref);
        }
    }
    for (std::size_t i = 0; i < raw.families.size(); ++i) {
        const GedcomFamily& family = raw.families[i].family;
        // Persons and families share one space of xrefs, so @X1@ on both an INDI and a FAM is
        // refused too.
        if (gedcom.personIndex.contains(family.xref) ||
            !gedcom.familyIndex.emplace(family.xref, i).second) {
            return gedcomFault(GedcomFaultKind::twiceDefined, family.line, family.xref);
        }
        // Copied in the same order, so index i means the same family in both lists when
        // raw.families is read again for its children.
        gedcom.families.push_back(family);
    }
    auto personAt = [&](std::string_view xref) -> GedcomPerson* {
        const auto found = gedcom.personIndex.find(xref);
        return found == gedcom.personIndex.end() ? nullptr : &gedcom.persons[found->second];
    };
    for (std::size_t i = 0; i < raw.families.size(); ++i) {
        GedcomFamily& family = gedcom.families[i];
        for (const RawChild& child : raw.families[i].children) {
            GedcomPerson* person = personAt(child.xref);
            if (person == nullptr) {
                continue;
            }
            if (!holds(family.children, child.xref)) {
                family.children.push_back(child.xref);
            }
            ChildLink& link = linkTo(person->childOf, family.xref);
            tell(link.father, child.father);
            tell(link.mother, child.mother);
        }
        for (std::string* partner : {&family.husband, &family.wife}) {
            if (!partner->empty() && personAt(*partner) == nullptr) {
                partner->clear();
            }
        }
    }
    for (GedcomPerson& person : gedcom.persons) {
        // The predicate also does work: a link that stays adds the person to the family's
        // children, after those its CHIL lines gave.
        std::erase_if(person.childOf, [&](const ChildLink& link) {
            const auto found = gedcom.familyIndex.find(link.family);
            if (found == gedcom.familyIndex.end()) {
                return true;
            }
            GedcomFamily& family = gedcom.families[found->second];
            if (!holds(family.children, person.xref)) {
                family.children.push_back(person.xref);
            }
            return false;
        });
        std::vector<std::string> spouseIn;
        for (const std::string& xref : person.spouseIn) {
            const auto found = gedcom.familyIndex.find(xref);
            if (found != gedcom.familyIndex.end() && !holds(spouseIn, xref) &&
                takePlace(gedcom.families[found->second], person)) {
                spouseIn.push_back(xref);
            }
        }
        person.spouseIn = std::move(spouseIn);
    }
    for (const GedcomFamily& family : gedcom.families) {
        for (const std::string* partner : {&family.husband, &family.wife}) {
            // An empty place finds nobody, because RecordReader refuses an INDI without an xref.
            if (GedcomPerson* person = personAt(*partner);
                person != nullptr && !holds(person->spouseIn, family.xref)) {
                person->spouseIn.push_back(family.xref);
            }
        }
    }
    return gedcom;
}

} // namespace harzel::genealogy
