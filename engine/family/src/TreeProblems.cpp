// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeProblems.h"

#include "harzel/HeirClasses.h"
#include "harzel/SuccessionLines.h"

#include <algorithm>

namespace harzel::family {
namespace {

// Turns counted family trees into the numbered problems the composition reads, and leads back from
// its numbers to the persons' keys. treeProblem files each key under a succession line; a person's
// position there, counted from 1, becomes his index. successionInputOf then counts the lines and
// looks up each later deceased, and each person met before, in the earlier problems. Problems and
// indexes count from 1 and lines from 0, so the conversions here and in keyOf must stay in step.
struct Entry {
    int problem = 0; // 1-based
    int line = 0;
    int index = 0; // 1-based
};

// The first entry of the key in the problems before `before` (0-based).
std::optional<Entry> firstEntry(std::span<const TreeProblem> problems, std::size_t before,
                                const std::string& key) {
    // Problems are searched from the oldest, so somebody entered in problems 1 and 2 is linked
    // from problem 3 to his entry in problem 1.
    for (std::size_t p = 0; p < before; ++p) {
        for (int line = 0; line < successionLineCount; ++line) {
            const std::vector<std::string>& keys = problems[p].keys[static_cast<std::size_t>(line)];
            const auto found = std::find(keys.begin(), keys.end(), key);
            if (found != keys.end()) {
                return Entry{static_cast<int>(p) + 1, line,
                             static_cast<int>(found - keys.begin()) + 1};
            }
        }
    }
    return std::nullopt;
}

std::string lineEntry(int line, int index) {
    return std::string(successionLines[static_cast<std::size_t>(line)].key) + "." +
           std::to_string(index);
}

// The third person on a line with key "k" in the second problem is written "2.k.3".
std::string personEntry(const Entry& entry) {
    return std::to_string(entry.problem) + "." + lineEntry(entry.line, entry.index);
}

} // namespace

int successionLineOf(const statute::HanafiPlace& place, const statute::HanafiFamily& family) {
    if (place.entryClass >= 0) {
        return successionLineIndex(
            heirClasses[static_cast<std::size_t>(place.entryClass)].countName);
    }
    if (place.distantClass > 0 && place.distantClass == family.asabeClass) {
        return asabeLine;
    }
    return -1;
}

TreeProblem treeProblem(statute::HanafiFamily family, std::string deceasedKey) {
    TreeProblem problem;
    for (const statute::HanafiPlace& place : family.places) {
        const int line = successionLineOf(place, family);
        if (line >= 0) {
            problem.keys[static_cast<std::size_t>(line)].push_back(place.key);
        }
    }
    problem.family = std::move(family);
    problem.deceasedKey = std::move(deceasedKey);
    return problem;
}

std::optional<SuccessionInput> successionInputOf(std::span<const TreeProblem> problems) {
    SuccessionInput input;
    for (std::size_t k = 0; k < problems.size(); ++k) {
        const TreeProblem& problem = problems[k];
        SuccessionProblemInput read;
        for (int line = 0; line < successionLineCount; ++line) {
            read.counts[static_cast<std::size_t>(line)].value =
                static_cast<std::int64_t>(problem.keys[static_cast<std::size_t>(line)].size());
        }
        read.asabeClass = problem.family.asabeClass;
        if (k > 0) {
            const std::optional<Entry> deceased = firstEntry(problems, k, problem.deceasedKey);
            if (!deceased) {
                return std::nullopt;
            }
            read.deceased = personEntry(*deceased);
            std::vector<SuccessionLink> same;
            // A person of two ties in this problem is linked by his first; his
            // other tie enters the table as a person of its own.
            std::vector<std::string> linked;
            for (int line = 0; line < successionLineCount; ++line) {
                const std::vector<std::string>& keys = problem.keys[static_cast<std::size_t>(line)];
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    if (std::find(linked.begin(), linked.end(), keys[i]) != linked.end()) {
                        continue;
                    }
                    if (const std::optional<Entry> earlier = firstEntry(problems, k, keys[i])) {
                        linked.push_back(keys[i]);
                        same.push_back(
                            {lineEntry(line, static_cast<int>(i) + 1), personEntry(*earlier)});
                    }
                }
            }
            read.same = std::move(same);
        }
        input.problems.push_back(std::move(read));
    }
    return input;
}

int tablePersonsOf(std::span<const TreeProblem> problems, std::size_t before,
                   const std::string& key) {
    int persons = 0;
    for (std::size_t p = 0; p < before; ++p) {
        int entries = 0;
        for (const std::vector<std::string>& keys : problems[p].keys) {
            entries += static_cast<int>(std::count(keys.begin(), keys.end(), key));
        }
        const bool linked = entries > 0 && p > 0 && firstEntry(problems, p, key).has_value();
        persons += entries - (linked ? 1 : 0);
    }
    return persons;
}

const std::string& keyOf(std::span<const TreeProblem> problems, const SuccessionPerson& person) {
    // The person must come from a table composed of these same problems: nothing is range-checked,
    // and a problem or index of 0 would wrap round to a huge subscript.
    return problems[static_cast<std::size_t>(person.problem - 1)]
        .keys[static_cast<std::size_t>(person.line)][static_cast<std::size_t>(person.index - 1)];
}

const std::string& keyOf(const TreeProblem& problem, const ProblemEntry& entry) {
    return problem
        .keys[static_cast<std::size_t>(entry.line)][static_cast<std::size_t>(entry.index - 1)];
}

} // namespace harzel::family
