// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/DeceasedCandidates.h"

#include <algorithm>

namespace harzel::genealogy {
namespace {

// Lists every person of the file as a possible deceased, first in file order and then with the
// recorded dead moved to the front. A death without a date leaves the date text empty but still
// counts as dead.
std::string dateText(const std::optional<GedcomEvent>& event) {
    return event && event->date ? event->date->text : std::string();
}

} // namespace

std::vector<DeceasedCandidate> deceasedCandidates(const Gedcom& gedcom) {
    std::vector<DeceasedCandidate> candidates;
    candidates.reserve(gedcom.persons.size());
    for (const GedcomPerson& person : gedcom.persons) {
        candidates.push_back({person.xref, person.name, dateText(person.birth),
                              dateText(person.death), person.death.has_value()});
    }
    // The stable form is needed because a plain partition could shuffle the persons within each
    // group.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const DeceasedCandidate& candidate) { return candidate.dead; });
    return candidates;
}

} // namespace harzel::genealogy
