// The division report: a line per sharer class, the residuary heirs under
// "ASABELER", and a note for 'awl or radd. Lines end with CR LF.
#pragma once

#include "harzel/Division.h"
#include "harzel/Unit3.h"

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

// The report of a state settled for the report (settleForReport).
std::string reportText(const CalculationState& state);

// The same, appended to out: a caller that writes many reports keeps one buffer.
void appendReport(const CalculationState& state, std::string& out);

// Appends the report after whatever the buffer holds.
void writeReport(const CalculationState& state, TextBuffer& buffer);

} // namespace harzel
