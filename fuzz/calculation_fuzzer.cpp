// A whole calculation from arbitrary input: 22 entry texts and the answer of
// the residuary-selection window, separated by newlines, the last byte
// choosing the distant class. No input may crash or hang the engine, and every
// division it settles must keep the invariants and agree with its explanation;
// its report must be printable.
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"
#include "harzel/Invariants.h"
#include "harzel/Report.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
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
        if (harzel::reportText(state).empty()) {
            std::cerr << "a settled division with an empty report\n";
            std::abort();
        }
    } catch (const harzel::CalculationError&) {
        // Refused input is an answer too.
    }
    return 0;
}
