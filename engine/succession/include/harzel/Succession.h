// SPDX-License-Identifier: GPL-3.0-or-later
// Successive deaths (münâsaha): heirs of a deceased die before his estate is
// divided. Each death is one problem, divided by the single-death division;
// the problems are then combined, in the order of death, into one table of the
// first estate (the câmia) in exact whole numbers, and its result is reduced
// once at the end (ihtisar).
#pragma once

#include "harzel/SuccessionInput.h"
#include "harzel/SuccessionLines.h"
#include "harzel/SuccessionRefusal.h"

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace harzel {

// At most this many problems: the first deceased and nine later deaths.
inline constexpr int mostProblems = 10;
// At most this many persons on one line of one problem.
inline constexpr std::int64_t mostPersonsOnLine = 999;

// How a later deceased's portion P compares with the base B of his problem.
enum class Relation : unsigned char {
    istiqama, // B divides P: the earlier table is kept as it is
    muwafaqa, // a common factor g > 1: the earlier table × B/g, his problem × P/g
    mubayana, // coprime: the earlier table × B, his problem × P
};

// A person of the table: one individual, named by his first entry.
struct SuccessionPerson {
    int problem = 0; // 1-based
    int line = 0;    // successionLines index
    int index = 0;   // 1-based among the persons of the line
    Sex sex = Sex::either;
    int diedIn = 0; // the problem whose deceased he is; 0: alive at the end
};

// One person entered in one problem, with his sihām of it.
struct ProblemEntry {
    int line = 0;
    int index = 0;
    int person = 0; // index into SuccessionResult::persons
    std::int64_t siham = 0;
};

struct SuccessionProblem {
    int deceased = -1;     // person index; -1 for the first deceased, who is no person of the table
    std::int64_t base = 1; // the problem's tashih
    std::array<std::int32_t, successionLineCount> counts{};
    int asabeClass = 0;
    std::vector<ProblemEntry> entries; // line by line, then by index
    // entries[lineStart[line] + index - 1] is that person's entry.
    std::array<int, successionLineCount + 1> lineStart{};

    const ProblemEntry& entry(int line, int index) const {
        return entries[static_cast<std::size_t>(lineStart[static_cast<std::size_t>(line)] + index -
                                                1)];
    }
};

// Combining a later death into the table.
struct SuccessionStep {
    int problem = 0;          // 2..n
    int deceased = 0;         // person index
    std::int64_t portion = 0; // P: what is in his hand in the combined table
    std::int64_t base = 0;    // B: his problem's tashih
    std::int64_t gcd = 0;
    Relation relation = Relation::istiqama;
    std::int64_t multiplierBefore = 1; // m, into the earlier table
    std::int64_t multiplierOwn = 1;    // w (vefk), into his problem
    std::int64_t combinedBase = 0;     // J after the step
};

struct SuccessionResult {
    std::vector<SuccessionPerson> persons; // in order of first appearance
    std::vector<SuccessionProblem> problems;
    std::vector<SuccessionStep> steps; // one per later death
    // combined[k][p]: the person's amount in the table after problem k + 1
    // (0 once dead); persons not yet entered are beyond the vector's end.
    std::vector<std::vector<std::int64_t>> combined;
    std::vector<std::int64_t> combinedBases; // J after each problem
    std::int64_t reduction = 1;              // r: the gcd of the final amounts

    std::int64_t combinedBase() const { return combinedBases.back(); }
    std::int64_t reducedBase() const { return combinedBase() / reduction; }
    std::int64_t amount(int person) const {
        return combined.back()[static_cast<std::size_t>(person)];
    }
    std::int64_t reducedAmount(int person) const { return amount(person) / reduction; }
};

// The table, or the first fault found (never a part of a table).
class SuccessionOutcome {
public:
    SuccessionOutcome(SuccessionResult result) : value_(std::move(result)) {}
    SuccessionOutcome(SuccessionRefusal refusal) : value_(std::move(refusal)) {}

    bool ok() const { return value_.index() == 0; }
    const SuccessionResult& result() const { return std::get<SuccessionResult>(value_); }
    const SuccessionRefusal& refusal() const { return std::get<SuccessionRefusal>(value_); }

private:
    std::variant<SuccessionResult, SuccessionRefusal> value_;
};

// Checks the input in the order of the faults (the list; then each problem:
// its shape, its deceased, its counts, the spouses against the deceased's
// sex, its links, its single division; the size of the figures at each step)
// and combines the problems.
SuccessionOutcome composeSuccession(const SuccessionInput& input);

} // namespace harzel
