// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of one calculation that every front end takes in the same way:
// after classifying, ask for a distant residuary heir or settle; take the
// answer; send the case to the distant kindred or settle it for the report.
#pragma once

#include "harzel/HeirClasses.h"
#include "harzel/Refusal.h"
#include "harzel/Unit3.h"

#include <optional>
#include <string_view>

namespace harzel {

// True when the classification found no residuary heir, so that the user must
// be asked for a more distant one.
bool residuaryMissing(const CalculationState& state);

// Takes the answer of the residuary-selection window: the typed count and the
// index (1..20) of the selected class, or nullopt when none is selected. A
// count of 0 records nobody. Throws ConversionError for a text that is not a
// whole number, NegativeCountError for a count below 0, NoClassSelectedError
// for persons counted with no class selected and std::out_of_range for an
// index outside 1..20; the state is then unchanged.
void takeResiduaryAnswer(CalculationState& state, std::string_view countText,
                         std::optional<int> selectedClass);

// True when nobody but a spouse inherits and no residuary heir was named: the
// case belongs to the distant kindred and nothing is calculated.
bool belongsToDistantKindred(const CalculationState& state);

// Settles the estate and publishes the settled figures for the report
// (fixedTotal and shareDenominator). Throws CountsTooLargeError.
void settleForReport(CalculationState& state);

enum class Outcome { settled, distantKindred };

// What the user answers in the residuary-selection window.
struct ResiduaryAnswer {
    std::string_view countText = "0";
    std::optional<int> selectedClass;
};

// The whole road of one calculation without windows: classify, read the
// residuary answer (refused as takeResiduaryAnswer refuses it, even when no
// residuary heir is missing), take it when one is missing, then settle for
// the report or stop at the distant kindred. Throws what the steps throw.
Outcome calculate(CalculationState& state, const HeirEntries& entries,
                  const ResiduaryAnswer& answer = {});

// The outcome, or why the entries or the answer are refused.
struct CalculationResult {
    Outcome outcome = Outcome::settled;
    Refused refusal;
};

// The road up to the settlement: classify, read the residuary answer and take
// it when one is missing; the state is left classified, not settled.
CalculationResult classifyOrRefuse(CalculationState& state, const HeirEntries& entries,
                                   const ResiduaryAnswer& answer = {});

// The same road returning the refusal as a value, for a batch that refuses
// many lines. The refusal's text lives with the entries and the answer.
CalculationResult calculateOrRefuse(CalculationState& state, const HeirEntries& entries,
                                    const ResiduaryAnswer& answer = {});

} // namespace harzel
