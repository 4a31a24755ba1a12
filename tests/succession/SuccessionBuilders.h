// SPDX-License-Identifier: GPL-3.0-or-later
// Problems of successive deaths written in the tests as the interchange form
// writes them: counts by line key, the deceased and the links by their text.
#pragma once

#include "harzel/SuccessionInput.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace harzel::test {

using Counts = std::initializer_list<std::pair<std::string_view, std::int64_t>>;
using Links = std::initializer_list<std::pair<std::string, std::string>>;

inline SuccessionProblemInput household(Counts counts, int asabeClass = 0) {
    SuccessionProblemInput problem;
    for (const auto& [key, count] : counts) {
        const int line = successionLineIndex(key);
        if (line < 0) {
            throw std::invalid_argument(std::string("no line ").append(key));
        }
        problem.counts[static_cast<std::size_t>(line)] = {count, true};
    }
    problem.asabeClass = asabeClass;
    return problem;
}

inline SuccessionProblemInput death(std::string deceased, Counts counts, Links same = {},
                                    int asabeClass = 0) {
    SuccessionProblemInput problem = household(counts, asabeClass);
    problem.deceased = std::move(deceased);
    if (same.size() > 0) {
        problem.same.emplace();
        for (const auto& [entry, person] : same) {
            problem.same->push_back({entry, person});
        }
    }
    return problem;
}

} // namespace harzel::test
