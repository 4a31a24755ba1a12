// SPDX-License-Identifier: GPL-3.0-or-later
// The keys every window answers the same way, so that a user can drive the
// program without the mouse.
#pragma once

class QString;
class QWidget;

// Enter on a focused push button of the window presses it, as Space does.
void pressButtonsWithEnter(QWidget& window);

// Escape closes the window.
void closeWithEscape(QWidget& window);

// F1 opens a short help of the window, in a dialog of its own (object name
// "helpDialog") that Escape closes; help is rich text.
void helpOnF1(QWidget& window, const QString& title, const QString& help);
