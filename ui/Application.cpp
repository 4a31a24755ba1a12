// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

void setUpApplication() {
    // The application's title, which every message box bears. It is set as the
    // name, not the display name, which X11 would append to every window's
    // caption.
    QApplication::setApplicationName(QStringLiteral("Harzel Hesâbı"));
    // One style on every desktop, so that the windows look as they were laid out.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The windows place their controls in fixed pixels; this narrow sans-serif at
    // 10 pixels shows every label and caption whole in the room it has.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(10);
    QApplication::setFont(font);
    QIcon icon;
    icon.addFile(QStringLiteral(":/harzel/harzel-64.png"));
    icon.addFile(QStringLiteral(":/harzel/harzel-256.png"));
    QApplication::setWindowIcon(icon);
}
