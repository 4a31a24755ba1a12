// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a settled division's line that a batch has written, kept by
// line: its JSON object up to its amount, {"label":L,"count":N,"share":S,
// "percent":"P", and its report line escaped for JSON, "N  tane  L ... S/D".
// Both follow from the label, the count, the share and the denominator alone,
// and a batch meets the same again and again. The cache holds a bounded
// number of lines; a line that finds no room is composed each time.
#pragma once

#include "harzel/Division.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

namespace harzel::cli {

struct LineTexts {
    std::string json;   // from the opening brace up to the amount
    std::string report; // escaped for a JSON string, without the line end
};

class LineTextCache {
public:
    // The texts of each line of a settled division, in the order of its
    // lines, valid until the next call. A label is one of the engine's tables,
    // which stay where they are while the program runs: a line is known by
    // where its label stands, not by reading it.
    std::span<const LineTexts* const> textsOf(const Division& division);

    // The lines kept at most; each takes about a hundred bytes.
    static constexpr std::size_t mostLines = 16384;

private:
    struct Key {
        const char* label = nullptr;
        std::size_t labelSize = 0;
        std::int64_t share = 0;
        std::int64_t denominator = 0;
        std::int32_t count = 0;
        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, LineTexts, KeyHash> texts_;
    // The texts of this division's lines that found no room.
    std::array<LineTexts, divisionLineRoom> unkept_;
    std::array<const LineTexts*, divisionLineRoom> found_{};
};

// The texts of one line, composed: what the cache keeps, and what the
// division's JSON writes without one.
void composeLineJson(std::string& out, const DivisionLine& line, std::int64_t denominator);
void composeReportLine(std::string& out, const DivisionLine& line, std::int64_t denominator);

} // namespace harzel::cli
