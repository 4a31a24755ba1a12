// SPDX-License-Identifier: GPL-3.0-or-later
// The successive deaths entered so far, without any window: the first
// deceased's household, then each later death with its household and which of
// its heirs are persons already known. It builds the engine's input and keeps
// the engine's table of the deaths so far.
#pragma once

#include "harzel/Succession.h"
#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One heir of the household being added who is a person already known: the
// entry (line and index among the persons of the line) and who he is.
struct SamePerson {
    int line = 0;
    int index = 1;
    int person = 0; // a person of the table so far
};

class SuccessionChain {
public:
    using Counts = std::array<std::int32_t, harzel::successionLineCount>;

    // The counts of a household the single-death division has just classified,
    // with the residuary class it was asked (none when it was not).
    static Counts countsOf(const harzel::CalculationState& state);
    static int asabeClassOf(const harzel::CalculationState& state);

    // Starts a new chain whose first deceased leaves this household. Returns
    // the refusal, and then holds no chain.
    std::optional<harzel::SuccessionRefusal> start(const Counts& counts, int asabeClass);
    void clear();

    bool started() const { return !problems_.empty(); }
    // The first deceased and every later death.
    int problemCount() const { return static_cast<int>(problems_.size()); }
    // The table of the deaths so far; only while started.
    const harzel::SuccessionResult& result() const { return outcome_->result(); }

    // Who may die next: the living persons with a part.
    std::vector<int> nextDeceasedChoices() const;
    // The household entered next is this person's.
    void pickNextDeceased(int person) { nextDeceased_ = person; }
    std::optional<int> nextDeceased() const { return nextDeceased_; }
    // Nobody is picked any more: his death is not added.
    void forgetNextDeceased() { nextDeceased_.reset(); }
    // The persons already known who can stand on the line of his household.
    std::vector<int> sameChoices(int line) const;
    // The persons already known who can be his residuary of this class.
    std::vector<int> residuaryChoices(int asabeClass) const;

    // Adds the death of the person picked, with his household. Refused, the
    // chain stays as it was and he stays picked.
    std::optional<harzel::SuccessionRefusal> addDeath(const Counts& counts, int asabeClass,
                                                      const std::vector<SamePerson>& same);
    // Undoes the last death; the first deceased's household stays.
    void undoLastDeath();

    // The deaths so far as the engine reads them.
    harzel::SuccessionInput input() const;

private:
    // Composes the problems; keeps the table when it is accepted.
    std::optional<harzel::SuccessionRefusal> compose(std::vector<harzel::SuccessionProblemInput>);

    std::vector<harzel::SuccessionProblemInput> problems_;
    std::optional<harzel::SuccessionOutcome> outcome_;
    std::optional<int> nextDeceased_;
};
