// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SuccessionChoices.h"

#include "harzel/Join.h"
#include "harzel/Unit3.h"

namespace harzel {
namespace {

// The classes whose persons may be women: the emancipator (12) and the one
// who emancipated the emancipator (20).
constexpr int emancipator = 12;
constexpr int emancipatorsEmancipator = 20;

// What the table knows of a person's sex; a residuary of a class of men is a
// man though his line, the residuary line, may hold either.
Sex knownSex(const SuccessionResult& result, const SuccessionPerson& person) {
    if (person.sex != Sex::either || person.line != asabeLine) {
        return person.sex;
    }
    return residuarySex(
        result.problems.at(static_cast<std::size_t>(person.problem - 1)).asabeClass);
}

std::vector<int> candidatesOfSex(const SuccessionResult& result, int deceased, Sex sex) {
    std::vector<int> candidates;
    for (int person = 0; person < static_cast<int>(result.persons.size()); ++person) {
        const SuccessionPerson& known = result.persons[static_cast<std::size_t>(person)];
        const Sex knownAs = knownSex(result, known);
        const bool sexFits = sex == Sex::either || knownAs == Sex::either || knownAs == sex;
        if (person != deceased && known.diedIn == 0 && sexFits) {
            candidates.push_back(person);
        }
    }
    return candidates;
}

} // namespace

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
    return candidatesOfSex(result, deceased,
                           successionLines.at(static_cast<std::size_t>(line)).sex);
}

Sex residuarySex(int asabeClass) {
    if (asabeClass < 1 || asabeClass > asabeClasses) {
        return Sex::either;
    }
    return asabeClass == emancipator || asabeClass == emancipatorsEmancipator ? Sex::either
                                                                              : Sex::male;
}

std::vector<int> residuaryCandidates(const SuccessionResult& result, int deceased, int asabeClass) {
    return candidatesOfSex(result, deceased, residuarySex(asabeClass));
}

std::string entryName(int line, int index) {
    return join(successionLines.at(static_cast<std::size_t>(line)).key, ".", std::to_string(index));
}

} // namespace harzel
