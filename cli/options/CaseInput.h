// SPDX-License-Identifier: GPL-3.0-or-later
// What one case is made of, as typed on the command line or read from a batch
// line: the texts of the 22 heir entries, the answer to the residuary-selection
// window and, optionally, the estate to divide and what is taken out of it.
#pragma once

#include "EstateDeductions.h"
#include "KinInput.h"
#include "harzel/HeirClasses.h"
#include "harzel/HeldDivision.h"
#include "harzel/School.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace harzel::cli {

struct CaseInput {
    HeirEntries entries = emptyEntries();
    std::optional<int> asabe; // the distant residuary class 1..20; none selected when empty
    std::string asabeCount = "0";
    std::optional<std::string> estate; // the amount as typed; no amounts when empty
    KinInput kin;                      // read when the case goes to the distant kindred
    EstateDeductions deductions;       // only beside an estate
    bool explain = false;              // a batch line asks for its explanation
    // An heir not yet known (the unborn, the missing, the hermaphrodite).
    std::optional<UncertainHeir> uncertain;
    std::optional<HermaphroditeView> hermaphroditeView; // a batch line's, read before the heir
    SchoolChoice school;                                // the school that divides the case
    bool allSchools = false;                            // the four schools side by side

    // Back to a case with nobody typed, keeping the strings' storage so that a
    // batch does not allocate for every line.
    void clear() {
        [this]<std::size_t... Index>(std::index_sequence<Index...>) {
            (setZero(entries[Index]), ...); // unrolled: a batch clears every line
        }
        (std::make_index_sequence<std::tuple_size_v<HeirEntries>>());
        asabe.reset();
        setZero(asabeCount);
        estate.reset();
        kin.clear();
        deductions.clear();
        explain = false;
        uncertain.reset();
        hermaphroditeView.reset();
        school = {};
        allSchools = false;
    }

private:
    // Not assign("0"), which GCC 12 flags with a false -Wrestrict at -O3.
    // Most entries of a batch line are left out, and still "0" from the line
    // before: those are only looked at.
    static void setZero(std::string& text) {
        if (text.size() != 1 || text[0] != '0') {
            text.clear();
            text.push_back('0');
        }
    }
};

} // namespace harzel::cli
