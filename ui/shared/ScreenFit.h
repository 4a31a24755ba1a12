// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit the screen they open on, whatever its size and scale.
#pragma once

#include <QSize>

class QWidget;

// Gives the window the size it wants, or less where the screen has less room,
// never less than its controls need.
void fitToScreen(QWidget& window, QSize wanted);
