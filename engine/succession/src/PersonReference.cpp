// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonReference.h"

#include "harzel/SuccessionLines.h"

namespace harzel {
namespace {

// A positive number of at most four digits, so that it cannot overflow.
std::optional<int> readNumber(std::string_view text) {
    // The empty test comes first because front() needs a character. Refusing a leading zero rules
    // out 0 and gives each number one spelling: "10" passes, "0" and "01" do not.
    if (text.empty() || text.size() > 4 || text.front() == '0') {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<PersonReference> readPersonReference(std::string_view text, bool withProblem) {
    PersonReference reference;
    if (withProblem) {
        const auto dot = text.find('.');
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        const auto problem = readNumber(text.substr(0, dot));
        if (!problem) {
            return std::nullopt;
        }
        reference.problem = *problem;
        text.remove_prefix(dot + 1);
    }
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    // An unknown key gives -1 here and is refused together with a bad index below. Any further dot
    // stays in the index text, so "1.sons.2.3" leaves "2.3", which readNumber refuses. The index
    // is not compared with a line's count here; Composer does that against the problem concerned.
    reference.line = successionLineIndex(text.substr(0, dot));
    const auto index = readNumber(text.substr(dot + 1));
    if (reference.line < 0 || !index) {
        return std::nullopt;
    }
    reference.index = *index;
    return reference;
}

} // namespace harzel
