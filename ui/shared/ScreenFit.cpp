// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// What the desktop adds around a window: its frame and its title bar.
const QSize windowFrame(16, 48);

} // namespace

void fitToScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    QSize size = wanted.expandedTo(window.minimumSizeHint());
    if (screen != nullptr) {
        size = size.boundedTo(screen->availableGeometry().size() - windowFrame);
    }
    window.resize(size);
}
