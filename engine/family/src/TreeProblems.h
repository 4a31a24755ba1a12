// SPDX-License-Identifier: GPL-3.0-or-later
// Successive deaths in a family tree as the Hanafi composition reads them:
// each tree counted into the classes is one problem, in order of death; its
// persons are entered line by line in tree order, and a person named by the
// same key in an earlier problem is linked to his first entry there. A person
// related by two ties stands on two lines of a problem: the composition
// knows no one person in two entries, so his second tie is a person of the
// table of its own, and his part is theirs together.
#pragma once

#include "harzel/FamilyToHanafi.h"
#include "harzel/Succession.h"
#include "harzel/SuccessionInput.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace harzel::family {

struct TreeProblem {
    statute::HanafiFamily family;
    // The key of each person entered, line by line, in the order of his index.
    std::array<std::vector<std::string>, successionLineCount> keys;
    std::string deceasedKey; // empty for the first deceased
};

// The line of the composition a place of the counted tree stands on, or -1
// (he stands on none: the distant kindred, an excluded agnatic class).
int successionLineOf(const statute::HanafiPlace& place, const statute::HanafiFamily& family);

// How many persons of the table the problems before `before` (0-based) make
// of the key: one, or one for each further tie he has in a problem.
int tablePersonsOf(std::span<const TreeProblem> problems, std::size_t before,
                   const std::string& key);

// The persons of the counted tree on their lines: each of the 22 classes,
// and the nearest agnatic residuary class on the asabe line.
TreeProblem treeProblem(statute::HanafiFamily family, std::string deceasedKey);

// The problems as the composition reads them, or nothing when the last
// problem's deceased is entered in no problem before it (he takes nothing
// of the first estate under Hanafi law).
std::optional<SuccessionInput> successionInputOf(std::span<const TreeProblem> problems);

// The key of a person of the composed table (his first entry).
const std::string& keyOf(std::span<const TreeProblem> problems, const SuccessionPerson& person);

// The key of an entry of one problem.
const std::string& keyOf(const TreeProblem& problem, const ProblemEntry& entry);

} // namespace harzel::family
