// SPDX-License-Identifier: GPL-3.0-or-later
// The result memo as the buffer that the division report is appended to.
#pragma once

#include "harzel/Report.h"

#include <string>

class QPlainTextEdit;

// The report ends its lines with CR LF while the memo keeps its lines apart
// with LF: the buffer reads and writes the memo's text with CR LF, so that the
// text reads back exactly as the report wrote it.
class MemoBuffer final : public harzel::TextBuffer {
public:
    explicit MemoBuffer(QPlainTextEdit& memo) : memo_(memo) {}

    std::string text() const override;
    // Shows the end of the new text, where the latest report stands.
    void setText(const std::string& text) override;

private:
    QPlainTextEdit& memo_;
};
