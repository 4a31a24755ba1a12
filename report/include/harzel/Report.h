// The division report: a line per sharer class, the residuary heirs under
// "ASABELER", and a note for 'awl or radd. Lines end with CR LF.
#pragma once

#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace harzel {

// Where the report goes: a buffer whose whole text can be read and set, such
// as the result window's memo.
class TextBuffer {
public:
    virtual ~TextBuffer() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

class StringBuffer final : public TextBuffer {
public:
    explicit StringBuffer(std::string initial = {}) : text_(std::move(initial)) {}
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// One line of the report: how many persons, their class, and each person's
// numerator over the common denominator.
struct PersonLine {
    Label label;
    std::int32_t count = 0;
    std::int32_t share = 0;
};

// What the report shows of a state settled for the report, line by line.
struct Division {
    std::int32_t denominator = 1;
    std::array<PersonLine, sharerSlots> sharerLines{};
    int sharerCount = 0;
    std::array<PersonLine, 2> residuaryLines{}; // listed under "ASABELER"
    int residuaryCount = 0;
    bool awlApplied = false;
    std::int32_t denominatorBeforeAwl = 0;
    bool raddApplied = false;

    std::span<const PersonLine> sharers() const {
        return {sharerLines.data(), static_cast<std::size_t>(sharerCount)};
    }
    std::span<const PersonLine> residuaries() const {
        return {residuaryLines.data(), static_cast<std::size_t>(residuaryCount)};
    }
};

Division divisionOf(const CalculationState& state);

// The report of a state settled for the report (settleForReport).
std::string reportText(const CalculationState& state);

// Appends the report after whatever the buffer holds.
void writeReport(const CalculationState& state, TextBuffer& buffer);

} // namespace harzel
