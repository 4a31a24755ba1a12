// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoBuffer.h"

#include <QPlainTextEdit>
#include <QTextCursor>

std::string MemoBuffer::text() const {
    return memo_.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

void MemoBuffer::setText(const std::string& text) {
    memo_.setPlainText(
        QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    memo_.moveCursor(QTextCursor::End);
}
