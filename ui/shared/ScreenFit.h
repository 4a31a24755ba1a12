// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit the screen they open on, whatever its size and scale:
// sized to it and placed inside it, with the frame and title bar a window
// manager adds around them, or without one.
#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// What a window manager adds around a window when it has not yet shown one:
// the frame, and above it the title bar.
inline constexpr QMargins assumedWindowFrame(8, 40, 8, 8);

// Gives the window the size it wants, or less where the screen has less room,
// never less than its controls need; then places it inside the screen, now
// and each time it is shown.
void fitToScreen(QWidget& window, QSize wanted);

// Moves the window, its frame included, inside the screen's available room
// (the desktop's panels left out), as little as it takes.
void keepOnScreen(QWidget& window);

// Keeps the window inside the screen each time it is shown, after Qt has
// placed a dialog over its parent window, and each time it grows.
void keepOnScreenWhenShown(QWidget& window);
