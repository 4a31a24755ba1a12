// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SuccessionChoices.h"

#include "harzel/Join.h"

namespace harzel {

std::vector<int> livingHeirs(const SuccessionResult& result) {
    std::vector<int> heirs;
    for (int person = 0; person < static_cast<int>(result.persons.size()); ++person) {
        // A dead person's amount is 0 from his death on.
        if (result.amount(person) > 0) {
            heirs.push_back(person);
        }
    }
    return heirs;
}

std::vector<int> sameCandidates(const SuccessionResult& result, int deceased, int line) {
    const Sex lineSex = successionLines.at(static_cast<std::size_t>(line)).sex;
    std::vector<int> candidates;
    for (int person = 0; person < static_cast<int>(result.persons.size()); ++person) {
        const SuccessionPerson& known = result.persons[static_cast<std::size_t>(person)];
        const bool sexFits =
            lineSex == Sex::either || known.sex == Sex::either || known.sex == lineSex;
        if (person != deceased && known.diedIn == 0 && sexFits) {
            candidates.push_back(person);
        }
    }
    return candidates;
}

std::string entryName(int line, int index) {
    return join(successionLines.at(static_cast<std::size_t>(line)).key, ".", std::to_string(index));
}

} // namespace harzel
