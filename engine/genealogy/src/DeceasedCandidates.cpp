// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/DeceasedCandidates.h"

namespace harzel::genealogy {
namespace {

// Lists every person of the file as a possible deceased, first in file order and then with the
// recorded dead moved to the front. A death without a date leaves the date text empty but still
// counts as dead.
std::string dateText(const std::optional<GedcomEvent>& event) {
    return event && event->date ? event->date->text : std::string();
}

} // namespace

std::vector<std::size_t> deceasedOrder(const Gedcom& gedcom) {
    std::vector<std::size_t> order;
    order.reserve(gedcom.persons.size());
    for (const bool dead : {true, false}) {
        for (std::size_t i = 0; i < gedcom.persons.size(); ++i) {
            if (gedcom.persons[i].dead() == dead) {
                order.push_back(i);
            }
        }
    }
    return order;
}

DeceasedCandidate deceasedCandidate(const GedcomPerson& person) {
    return {person.xref, person.name, dateText(person.birth()), dateText(person.death()),
            person.dead()};
}

std::vector<DeceasedCandidate> deceasedCandidates(const Gedcom& gedcom) {
    std::vector<DeceasedCandidate> candidates;
    const std::vector<std::size_t> order = deceasedOrder(gedcom);
    candidates.reserve(order.size());
    for (const std::size_t at : order) {
        candidates.push_back(deceasedCandidate(gedcom.persons[at]));
    }
    return candidates;
}

} // namespace harzel::genealogy
