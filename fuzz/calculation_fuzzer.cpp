// SPDX-License-Identifier: GPL-3.0-or-later
// A whole calculation from arbitrary input: 22 entry texts and the answer of
// the residuary-selection window, separated by newlines, the last byte
// choosing the distant class; then, for a case of the distant kindred, the
// method (a field whose first byte is odd: Abû Yûsuf) and one relative per
// further field. No input may crash or hang the engine, and every division it
// settles must keep the invariants and agree with its explanation; its report
// must be printable. The same bytes also draw a chain of successive deaths
// (SuccessionChain.h).
#include "SuccessionChain.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"
#include "harzel/EstateSettlement.h"
#include "harzel/ExplanationInvariants.h"
#include "harzel/Invariants.h"
#include "harzel/KinInvariants.h"
#include "harzel/Report.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The next newline-separated field; absent fields are "0".
std::string nextField(std::string_view& input) {
    if (input.empty()) {
        return "0";
    }
    const std::size_t end = input.find('\n');
    const std::string field(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return field;
}

// A relative from a field: the first byte the count (the largest one for a
// byte of 250 and above), each further byte a link, an eleventh kind of byte
// standing for a link that does not exist; at most seven links, so that the
// depth limit is met too.
harzel::KinEntry kinEntryOf(std::string_view field) {
    harzel::KinEntry entry;
    if (field.empty()) {
        entry.count = "1";
        return entry;
    }
    const auto countByte = static_cast<unsigned char>(field.front());
    entry.count = countByte >= 250 ? "2147483647" : std::to_string(countByte % 5 - 1);
    field.remove_prefix(1);
    for (std::size_t i = 0; i < field.size() && i < 7; ++i) {
        const auto link = static_cast<std::size_t>(static_cast<unsigned char>(field[i]) % 11);
        if (!entry.path.empty()) {
            entry.path += '.';
        }
        entry.path += link < harzel::kinLinks.size() ? harzel::kinLinks[link].key : "x";
    }
    return entry;
}

// The distant kindred beside the spouse that the classification found.
void divideKin(const harzel::CalculationState& state, std::string_view input) {
    harzel::KinCase kinCase;
    kinCase.spouse = {state.husband, state.wives};
    const std::string method = nextField(input);
    kinCase.method = !method.empty() && static_cast<unsigned char>(method.front()) % 2 == 1
                         ? harzel::KinMethod::abuYusuf
                         : harzel::KinMethod::muhammad;
    while (!input.empty()) {
        kinCase.entries.push_back(kinEntryOf(nextField(input)));
    }
    harzel::Division division;
    std::vector<harzel::CheckedKinEntry> checked;
    if (harzel::divideDistantKindredOrRefuse(kinCase.spouse, kinCase.entries, kinCase.method,
                                             division, checked)) {
        return; // refused kin are an answer too
    }
    if (const auto broken = harzel::brokenKinInvariant(kinCase, division)) {
        std::cerr << "broken invariant of the distant kindred: " << *broken << '\n';
        std::abort();
    }
    if (harzel::reportText(division).empty()) {
        std::cerr << "a division of the distant kindred with an empty report\n";
        std::abort();
    }
    for (const harzel::DivisionLine& line : division.lines()) {
        if (harzel::kinLineSentence(division, line).empty()) {
            std::cerr << "a line of the distant kindred without a sentence\n";
            std::abort();
        }
    }
    // The largest estate: every kuruş goes to a person, the remainder or
    // the treasury, and nothing more.
    const harzel::EstateSettlement amounts =
        harzel::settleDivision({.gross = harzel::largestAmount}, division);
    if (amounts.distributed + amounts.remainder + amounts.treasury != amounts.divided) {
        std::cerr << "the amounts of the distant kindred do not add up\n";
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    harzel::fuzz::fuzzSuccessionChain(input);
    std::optional<int> selectedClass;
    if (!input.empty()) {
        const int choice = static_cast<unsigned char>(input.back()) % (harzel::asabeClasses + 1);
        if (choice != 0) {
            selectedClass = choice;
        }
        input.remove_suffix(1);
    }
    harzel::HeirEntries entries;
    for (std::string& entry : entries) {
        entry = nextField(input);
    }
    const std::string answer = nextField(input);

    harzel::CalculationState state;
    try {
        harzel::classifyHeirs(state, entries);
        if (harzel::residuaryMissing(state)) {
            harzel::takeResiduaryAnswer(state, answer, selectedClass);
            if (harzel::belongsToDistantKindred(state)) {
                divideKin(state, input);
                return 0;
            }
        }
        const harzel::CalculationState classified = state;
        harzel::settleForReport(state);
        if (const auto broken = harzel::brokenInvariant(classified, state)) {
            std::cerr << "broken invariant: " << *broken << '\n';
            std::abort();
        }
        if (const auto broken = harzel::brokenExplanation(classified, state)) {
            std::cerr << "explanation disagrees: " << *broken << '\n';
            std::abort();
        }
        if (harzel::reportText(harzel::divisionOf(state)).empty()) {
            std::cerr << "a settled division with an empty report\n";
            std::abort();
        }
    } catch (const harzel::CalculationError&) {
        // Refused input is an answer too.
    }
    return 0;
}
