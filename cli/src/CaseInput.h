// What one case is made of, as typed on the command line or read from a batch
// line: the texts of the 22 heir entries, the answer to the residuary-selection
// window and, optionally, the estate to divide and what is taken out of it.
#pragma once

#include "EstateDeductions.h"
#include "harzel/HeirClasses.h"

#include <optional>
#include <string>

namespace harzel::cli {

struct CaseInput {
    HeirEntries entries = emptyEntries();
    std::optional<int> asabe; // the distant residuary class 1..20; none selected when empty
    std::string asabeCount = "0";
    std::optional<std::string> estate; // the amount as typed; no amounts when empty
    EstateDeductions deductions;       // only beside an estate

    // Back to a case with nobody typed, keeping the strings' storage so that a
    // batch does not allocate for every line.
    void clear() {
        for (std::string& entry : entries) {
            setZero(entry);
        }
        asabe.reset();
        setZero(asabeCount);
        estate.reset();
        deductions.clear();
    }

private:
    // Not assign("0"), which GCC 12 flags with a false -Wrestrict at -O3.
    static void setZero(std::string& text) {
        text.clear();
        text.push_back('0');
    }
};

} // namespace harzel::cli
