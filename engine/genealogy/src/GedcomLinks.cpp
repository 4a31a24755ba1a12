// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomLinks.h"

#include "GedcomFaults.h"

#include <algorithm>
#include <numeric>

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

// The records' positions in the order of their xrefs; of two with one
// xref, the earlier in the file first.
template <typename Record> std::vector<std::uint32_t> orderOf(const std::vector<Record>& records) {
    std::vector<std::uint32_t> order(records.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return records[a].xref < records[b].xref;
    });
    return order;
}

// The first record, in the file's order, that repeats an earlier xref.
template <typename Record>
const Record* twice(const std::vector<Record>& records, const std::vector<std::uint32_t>& order) {
    const Record* first = nullptr;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Record& record = records[order[i]];
        if (record.xref == records[order[i - 1]].xref &&
            (first == nullptr || record.line < first->line)) {
            first = &record;
        }
    }
    return first;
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
    gedcom.families = std::move(raw.families);
    gedcom.personOrder = orderOf(gedcom.persons);
    gedcom.familyOrder = orderOf(gedcom.families);
    // The first record, in the file's order, whose xref an earlier one took.
    const GedcomFamily* named = nullptr;
    for (const GedcomFamily& family : gedcom.families) {
        if (gedcom.person(family.xref) != nullptr) {
            named = &family;
            break;
        }
    }
    const GedcomPerson* person = twice(gedcom.persons, gedcom.personOrder);
    const GedcomFamily* family = twice(gedcom.families, gedcom.familyOrder);
    if (named != nullptr && (family == nullptr || named->line < family->line)) {
        family = named;
    }
    if (person != nullptr) {
        return gedcomFault(GedcomFaultKind::twiceDefined, person->line, person->xref);
    }
    if (family != nullptr) {
        return gedcomFault(GedcomFaultKind::twiceDefined, family->line, family->xref);
    }
    auto personAt = [&](std::string_view xref) -> GedcomPerson* {
        const std::size_t at = positionOf(gedcom.persons, gedcom.personOrder, xref);
        return at == std::string_view::npos ? nullptr : &gedcom.persons[at];
    };
    auto familyAt = [&](std::string_view xref) -> GedcomFamily* {
        const std::size_t at = positionOf(gedcom.families, gedcom.familyOrder, xref);
        return at == std::string_view::npos ? nullptr : &gedcom.families[at];
    };
    std::size_t said = 0; // the next family's pedigrees
    for (std::size_t i = 0; i < gedcom.families.size(); ++i) {
        GedcomFamily& family = gedcom.families[i];
        for (; said < raw.pedigrees.size() && raw.pedigrees[said].family == i; ++said) {
            const RawPedigree& pedigree = raw.pedigrees[said];
            if (GedcomPerson* person = personAt(family.children[pedigree.child])) {
                ChildLink& link = linkTo(person->childOf, family.xref);
                tell(link.father, pedigree.father);
                tell(link.mother, pedigree.mother);
            }
        }
        // Each child once, and only one the file holds.
        std::size_t kept = 0;
        for (std::size_t at = 0; at < family.children.size(); ++at) {
            GedcomPerson* person = personAt(family.children[at]);
            if (person == nullptr ||
                std::find(family.children.begin(),
                          family.children.begin() + static_cast<std::ptrdiff_t>(kept),
                          family.children[at]) !=
                    family.children.begin() + static_cast<std::ptrdiff_t>(kept)) {
                continue;
            }
            linkTo(person->childOf, family.xref);
            if (kept != at) {
                family.children[kept] = std::move(family.children[at]);
            }
            ++kept;
        }
        family.children.resize(kept);
        for (std::string* partner : {&family.husband, &family.wife}) {
            if (!partner->empty() && personAt(*partner) == nullptr) {
                partner->clear();
            }
        }
    }
    for (GedcomPerson& person : gedcom.persons) {
        std::erase_if(person.childOf, [&](const ChildLink& link) {
            GedcomFamily* found = familyAt(link.family);
            if (found == nullptr) {
                return true;
            }
            GedcomFamily& family = *found;
            if (!holds(family.children, person.xref)) {
                family.children.push_back(person.xref);
            }
            return false;
        });
        std::vector<std::string> spouseIn;
        for (const std::string& xref : person.spouseIn) {
            GedcomFamily* found = familyAt(xref);
            if (found != nullptr && !holds(spouseIn, xref) && takePlace(*found, person)) {
                spouseIn.push_back(xref);
            }
        }
        person.spouseIn = std::move(spouseIn);
    }
    for (const GedcomFamily& family : gedcom.families) {
        for (const std::string* partner : {&family.husband, &family.wife}) {
            if (GedcomPerson* person = personAt(*partner);
                person != nullptr && !holds(person->spouseIn, family.xref)) {
                person->spouseIn.push_back(family.xref);
            }
        }
    }
    return gedcom;
}

} // namespace harzel::genealogy
