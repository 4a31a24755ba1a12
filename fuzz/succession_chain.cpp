// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessionChain.h"
#include "harzel/Succession.h"
#include "harzel/SuccessionRows.h"
#include "harzel/SuccessionTexts.h"
#include "harzel/Unit3.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace harzel::fuzz {
namespace {

// Draws a chain of problems from the fuzzer's bytes, has composeSuccession combine it, and checks
// the table or the refusal that results. The reader is passed by reference through all the drawing
// functions, so each choice uses up the next byte and the order of the calls decides what an input
// means. Once the bytes run out it yields 0, so drawing always ends and the same input gives the
// same chain. A broken rule aborts with its reason.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    unsigned next() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto byte = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }

private:
    std::string_view bytes_;
};

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "successive deaths: " << why << '\n';
    std::abort();
}

// Mostly small counts; now and then one out of range or not a whole number.
SuccessionCount countOf(unsigned byte) {
    switch (byte) {
    case 255:
        return {mostPersonsOnLine + 1, true};
    case 254:
        return {-1, true};
    case 253:
        return {0, false};
    default:
        return {static_cast<std::int64_t>(byte % 5), true};
    }
}

// "j.line.i" (withProblem) or "line.i", now and then of a line that does not exist.
std::string referenceOf(Bytes& bytes, int problems, bool withProblem) {
    std::string text;
    if (withProblem) {
        // problems must be at least 1 here, or the remainder divides by zero. drawChain asks for a
        // problem number only from the second problem on, where k - 1 is at least 1.
        text = std::to_string(1 + static_cast<int>(bytes.next()) % problems);
        text += '.';
    }
    // One value more than there are lines is drawn, and that extra one becomes "nobody".
    const unsigned line = bytes.next() % (successionLineCount + 1);
    text += line < successionLineCount ? successionLines[line].key : std::string_view("nobody");
    text += '.';
    // The index is 1 to 3 whatever the count of the line, so a reference can also point past the
    // persons who exist.
    text += std::to_string(1 + bytes.next() % 3);
    return text;
}

SuccessionInput drawChain(Bytes& bytes) {
    SuccessionInput input;
    // Ranges from 0 to mostProblems + 1, so that an empty chain and one that is a problem too long
    // are both tried.
    const int problems = static_cast<int>(bytes.next() % (mostProblems + 2));
    for (int k = 1; k <= problems; ++k) {
        SuccessionProblemInput& problem = input.problems.emplace_back();
        const unsigned lines = 1 + bytes.next() % 6;
        for (unsigned i = 0; i < lines; ++i) {
            const unsigned line = bytes.next() % successionLineCount;
            // The same line can be drawn twice, and then the later count replaces the earlier.
            problem.counts[line] = countOf(bytes.next());
        }
        if (problem.counts[asabeLine].value > 0) {
            problem.asabeClass = static_cast<int>(bytes.next() % (asabeClasses + 1));
        }
        if (k > 1) {
            problem.deceased = referenceOf(bytes, k - 1, true);
            const unsigned links = bytes.next() % 4;
            // With no links the list stays unset rather than empty, so the engine meets problems
            // without any list of same persons.
            if (links > 0) {
                problem.same.emplace();
            }
            for (unsigned i = 0; i < links; ++i) {
                // The first reference names a person of the current problem and so has no problem
                // number; the second points to one of the earlier problems.
                std::string entry = referenceOf(bytes, k, false);
                problem.same->push_back({std::move(entry), referenceOf(bytes, k - 1, true)});
            }
        }
    }
    return input;
}

void checkTable(const SuccessionResult& result) {
    for (std::size_t k = 0; k < result.combined.size(); ++k) {
        std::int64_t total = 0;
        for (const std::int64_t amount : result.combined[k]) {
            if (amount < 0) {
                fail("a negative amount");
            }
            total += amount;
        }
        if (total != result.combinedBases[k]) {
            fail("a column does not add up to its base");
        }
        // The first table has no predecessor to compare with. Bases of 24 and then 72 pass, 24 and
        // then 36 do not.
        if (k > 0 && result.combinedBases[k] % result.combinedBases[k - 1] != 0) {
            fail("a base that is not a multiple of the last");
        }
    }
    for (std::size_t p = 0; p < result.persons.size(); ++p) {
        // A reduction that left a remainder in any amount would make the reduced shares inexact.
        if (result.amount(static_cast<int>(p)) % result.reduction != 0) {
            fail("a reduction that does not divide an amount");
        }
    }
    for (const SuccessionStep& step : result.steps) {
        if (stepSentence(result, step).empty() || step.portion <= 0) {
            fail("a step without its sentence or its portion");
        }
    }
    if (successionRows(result).empty() || resultText(result).empty()) {
        fail("a table without rows or result");
    }
}

} // namespace

void fuzzSuccessionChain(std::string_view data) {
    Bytes bytes(data);
    const SuccessionInput input = drawChain(bytes);
    const SuccessionOutcome outcome = composeSuccession(input);
    // The outcome holds either a result or a refusal, so ok() decides which of the two may be
    // read.
    if (outcome.ok()) {
        checkTable(outcome.result());
        return;
    }
    const SuccessionRefusal& refusal = outcome.refusal();
    // A faulty chain may be refused, but the refusal must be usable: it needs a message, a named
    // code and a problem number no higher than the number of problems drawn.
    if (refusal.message.empty() || refusal.problem > static_cast<int>(input.problems.size()) ||
        successionCodeName(refusal.code).empty()) {
        fail("a refusal without its message or with a problem that does not exist");
    }
}

} // namespace harzel::fuzz
