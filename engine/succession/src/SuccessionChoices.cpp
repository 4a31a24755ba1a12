// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SuccessionChoices.h"

#include "harzel/HeirClasses.h"
#include "harzel/Join.h"
#include "harzel/SuccessionLines.h"
#include "harzel/Unit3.h"

#include <array>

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

// How many generations above the deceased each line's heir stands: his
// children -1, his spouse and his brothers and sisters 0, his parents +1.
// The residuary's line holds several generations (nephews, uncles, cousins)
// and says nothing.
constexpr int unknownGeneration = 99;
constexpr std::array<int, successionLineCount> lineGenerations = [] {
    std::array<int, successionLineCount> generations{};
    generations.fill(unknownGeneration);
    constexpr std::array<int, heirClassCount> entries = {
        -1, -1, -2, -2, -3, -3, // descendants
        0,  0,                  // husband, wife
        1,  2,  3,              // father and his fathers
        0,  0,  0,  0,  0,      // brothers and sisters
        1,  2,  2,  3,  3,  3,  // mother and the grandmothers
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        generations[i] = entries[i];
    }
    return generations;
}();

bool isChild(int line) {
    return line == heirClassIndex("sons") || line == heirClassIndex("daughters");
}

bool isSibling(int line) {
    const int generation = lineGenerations.at(static_cast<std::size_t>(line));
    return generation == 0 && line != heirClassIndex("husband") && line != heirClassIndex("wives");
}

// Whether the person can stand on the line of the household of the
// deceased, as far as the table knows them both: heirs of one earlier
// deceased stand as many generations apart as their lines say, and two of
// his children, or two of his brothers and sisters, are of one blood and no
// spouses of each other.
bool relationFits(const SuccessionPerson& person, const SuccessionPerson& deceased, int line) {
    if (person.problem != deceased.problem) {
        return true; // heirs of two deceased: the table does not say how they are related
    }
    const int wanted = lineGenerations.at(static_cast<std::size_t>(line));
    const int own = lineGenerations.at(static_cast<std::size_t>(person.line));
    const int his = lineGenerations.at(static_cast<std::size_t>(deceased.line));
    if (wanted == unknownGeneration || own == unknownGeneration || his == unknownGeneration) {
        return true;
    }
    if (own - his != wanted) {
        return false;
    }
    const bool spouseLine = line == heirClassIndex("husband") || line == heirClassIndex("wives");
    const bool oneBlood = (isChild(person.line) && isChild(deceased.line)) ||
                          (isSibling(person.line) && isSibling(deceased.line));
    return !(spouseLine && oneBlood);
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
    std::vector<int> candidates =
        candidatesOfSex(result, deceased, successionLines.at(static_cast<std::size_t>(line)).sex);
    if (deceased < 0 || deceased >= static_cast<int>(result.persons.size())) {
        return candidates;
    }
    const SuccessionPerson& his = result.persons[static_cast<std::size_t>(deceased)];
    std::erase_if(candidates, [&](int person) {
        return !relationFits(result.persons[static_cast<std::size_t>(person)], his, line);
    });
    return candidates;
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
