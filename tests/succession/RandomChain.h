// SPDX-License-Identifier: GPL-3.0-or-later
// Random chains of successive deaths that the composition accepts: each later
// deceased is a living person with a part, his household fits his sex, and
// some of his heirs are persons already known, linked on a line of their sex.
#pragma once

#include "harzel/Succession.h"
#include "harzel/SuccessionTexts.h"
#include "harzel/Unit3.h"

#include <random>

namespace harzel::test {

// Builds chains by drawing and testing: a household is drawn at random, some of its heirs are tied
// to persons of the table so far, and it stays in the chain only if composeSuccession accepts the
// whole. Each problem names its deceased and its links by ids from the table composed of the
// problems before it, so problems can only be appended in order. All draws come from the caller's
// engine, so the same seed gives the same chain.
inline SuccessionProblemInput randomHousehold(std::mt19937& random, Sex deceasedSex,
                                              bool firstDeceased) {
    struct Range {
        std::string_view key;
        int most;
    };
    static constexpr Range ranges[] = {{"sons", 3},
                                       {"daughters", 3},
                                       {"sonsSons", 2},
                                       {"sonsDaughters", 2},
                                       {"sonsSonsSons", 2},
                                       {"sonsSonsDaughters", 2},
                                       {"father", 1},
                                       {"mother", 1},
                                       {"fathersFather", 1},
                                       {"mothersMother", 1},
                                       {"fathersMother", 1},
                                       {"fathersFathersFather", 1},
                                       {"mothersMothersMother", 1},
                                       {"fathersMothersMother", 1},
                                       {"fathersFathersMother", 1},
                                       {"fullBrothers", 3},
                                       {"fullSisters", 3},
                                       {"paternalBrothers", 2},
                                       {"paternalSisters", 2},
                                       {"maternalSiblings", 2}};
    SuccessionProblemInput problem;
    const auto set = [&](std::string_view key, int count) {
        // Each key must name an existing line, since its index goes straight into counts.
        problem.counts[static_cast<std::size_t>(successionLineIndex(key))] = {count, true};
    };
    for (const Range& range : ranges) {
        // About one line in three is set, and it may still be set to 0: a most of 3 draws from 0
        // to 3.
        if (random() % 3 == 0) {
            set(range.key, static_cast<int>(random() % static_cast<unsigned>(range.most + 1)));
        }
    }
    // A distant residuary now and then, asked only when nobody nearer is.
    if (random() % 4 == 0) {
        set("asabe", 1 + static_cast<int>(random() % 2));
        // Classes count from 1, so the draw gives 1 up to asabeClasses.
        problem.asabeClass = 1 + static_cast<int>(random() % asabeClasses);
    }
    // For the first deceased, whose sex is open, a coin decides, and the next line takes the
    // opposite. At most one of the two holds, so a household never has both wives and a husband. A
    // later deceased of unknown sex gets neither.
    const bool male = deceasedSex == Sex::male || (firstDeceased && random() % 2 == 0);
    const bool female = deceasedSex == Sex::female || (firstDeceased && !male);
    if (male && random() % 2 == 0) {
        set("wives", 1 + static_cast<int>(random() % 2));
    } else if (female && random() % 2 == 0) {
        set("husband", 1);
    }
    return problem;
}

// Adds links from entries of the new problem to living persons of the table.
inline void linkSomeHeirs(std::mt19937& random, const SuccessionResult& table, int deceased,
                          SuccessionProblemInput& problem) {
    // The list is created even if no link follows, so it is then present but empty.
    problem.same.emplace();
    // Keeps one person from being linked to two entries of the same household.
    std::vector<bool> used(table.persons.size());
    for (int line = 0; line < successionLineCount; ++line) {
        // Entries count from 1, as in the ids built below, such as "sons.2".
        for (std::int64_t i = 1; i <= problem.counts[static_cast<std::size_t>(line)].value; ++i) {
            if (random() % 2 != 0) {
                continue;
            }
            // Drawn once per entry: if this person does not fit, the entry stays a new person. The
            // table must not be empty.
            const auto person = static_cast<int>(random() % table.persons.size());
            const SuccessionPerson& candidate = table.persons[static_cast<std::size_t>(person)];
            const Sex lineSex = successionLines[static_cast<std::size_t>(line)].sex;
            // Refuses the deceased himself, anyone already dead, anyone already linked here, and a
            // person whose sex contradicts the line. An open sex on either side fits.
            if (person == deceased || candidate.diedIn != 0 ||
                used[static_cast<std::size_t>(person)] ||
                (lineSex != Sex::either && candidate.sex != Sex::either &&
                 candidate.sex != lineSex)) {
                continue;
            }
            used[static_cast<std::size_t>(person)] = true;
            problem.same->push_back(
                {std::string(successionLines[static_cast<std::size_t>(line)].key) + "." +
                     std::to_string(i),
                 personId(table, person)});
        }
    }
}

// A chain of up to `deaths` problems; shorter when no later death fits.
inline SuccessionInput randomChain(std::mt19937& random, int deaths) {
    SuccessionInput input;
    // Up to 50 households are tried for the first death; if none is accepted, the chain comes back
    // empty.
    for (int tries = 0; input.problems.empty() && tries < 50; ++tries) {
        input.problems = {randomHousehold(random, Sex::either, true)};
        if (!composeSuccession(input).ok()) {
            input.problems.clear();
        }
    }
    // k is the number of problems the chain will have after this round, so with deaths at 1 the
    // loop does not run.
    for (int k = 2; k <= deaths && !input.problems.empty(); ++k) {
        // Composed anew each round, so that the holders include heirs brought in by the last death
        // and reflect the parts it moved.
        const SuccessionOutcome sofar = composeSuccession(input);
        const SuccessionResult& table = sofar.result();
        std::vector<int> holders;
        for (int p = 0; p < static_cast<int>(table.persons.size()); ++p) {
            if (table.amount(p) > 0) {
                holders.push_back(p);
            }
        }
        bool added = false;
        for (int tries = 0; !added && tries < 50; ++tries) {
            // Drawn again on every try, so a person for whom no household fits does not block the
            // chain.
            const int deceased = holders[random() % holders.size()];
            SuccessionProblemInput problem = randomHousehold(
                random, table.persons[static_cast<std::size_t>(deceased)].sex, false);
            problem.deceased = personId(table, deceased);
            linkSomeHeirs(random, table, deceased, problem);
            // Added before the check because composeSuccession judges the chain as a whole; a
            // refused problem is taken off again, leaving the chain as accepted before.
            input.problems.push_back(problem);
            added = composeSuccession(input).ok();
            if (!added) {
                input.problems.pop_back();
            }
        }
        if (!added) {
            // The chain so far is valid, so it is returned shorter than asked.
            break;
        }
    }
    return input;
}

} // namespace harzel::test
