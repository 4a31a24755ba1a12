// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineTextCache.h"

#include "JsonText.h"
#include "harzel/Hundredths.h"
#include "harzel/Report.h"

#include <bit>

namespace harzel::cli {

// The object is left open after "percent": whoever copies the text adds the amount, if any, and
// the closing brace.
void composeLineJson(std::string& out, const DivisionLine& line, std::int64_t denominator) {
    out += "{\"label\":\"";
    appendEscaped(out, line.label);
    out += "\",\"count\":";
    appendJsonNumber(out, line.count);
    out += ",\"share\":";
    appendJsonNumber(out, line.share);
    out += ",\"percent\":";
    appendJsonAmount(out, percentHundredths(line.share, denominator));
}

void composeReportLine(std::string& out, const DivisionLine& line, std::int64_t denominator) {
    appendEscapedBy(out, [&](std::string& text) {
        appendPersonLine(text, line.count, line.label, line.share, denominator);
    });
}

// Rotating between the fields makes their order count, so a share and a denominator exchanged do
// not simply cancel out.
std::size_t LineTextCache::KeyHash::operator()(const Key& key) const {
    // Each field mixed in by a multiply and a rotation.
    constexpr std::uint64_t factor = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    const auto mix = [&](std::uint64_t value) { hash = std::rotl((hash ^ value) * factor, 29); };
    // The label's address is hashed, as Key compares it. Equal texts at two addresses would only
    // be kept twice.
    mix(reinterpret_cast<std::uintptr_t>(key.label));
    mix(key.labelSize);
    mix(static_cast<std::uint64_t>(key.share));
    mix(static_cast<std::uint64_t>(key.denominator));
    mix(static_cast<std::uint32_t>(key.count));
    return static_cast<std::size_t>(hash);
}

// The division may have at most divisionLineRoom lines, the size of found_ and unkept_; i is not
// checked against it.
std::span<const LineTexts* const> LineTextCache::textsOf(const Division& division) {
    const std::span<const DivisionLine> lines = division.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DivisionLine& line = lines[i];
        const Key key{line.label.data(), line.label.size(), line.share, division.denominator,
                      line.count};
        if (const auto kept = texts_.find(key); kept != texts_.end()) {
            // An unordered_map does not move its elements when it grows, so pointers taken for
            // earlier lines survive the insertions of later ones.
            found_[i] = &kept->second;
            continue;
        }
        LineTexts* texts = &unkept_[i];
        // Nothing is ever evicted: once mostLines are kept, a new line is composed in its own slot
        // of unkept_, which the next call may overwrite.
        if (texts_.size() < mostLines) {
            texts = &texts_[key];
        }
        // A slot of unkept_ may still hold an earlier line's texts, and composing appends.
        texts->json.clear();
        composeLineJson(texts->json, line, division.denominator);
        texts->report.clear();
        composeReportLine(texts->report, line, division.denominator);
        found_[i] = texts;
    }
    return {found_.data(), lines.size()};
}

} // namespace harzel::cli
