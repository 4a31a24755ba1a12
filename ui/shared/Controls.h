// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows as they were designed: fixed places in pixels,
// in the program's font.
#pragma once

#include <QPoint>
#include <QRect>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

// A label as wide and high as its text (UTF-8).
QLabel* makeLabel(QWidget* parent, const char* name, std::string_view text, QPoint at);

// A label that wraps its text within the width of place and grows downwards
// when the text needs more lines than place holds.
QLabel* makeWrappedLabel(QWidget* parent, const char* name, std::string_view text, QRect place);

// A box for a count, 33 × 21 pixels, holding "0".
QLineEdit* makeEntry(QWidget* parent, const char* name, QPoint at);

// A note to the user: blue text on the background of tool tips.
void showAsNote(QLabel& label);

// Shows a window modeless and brings it to the front, where the user's keys go.
void bringToFront(QWidget& window);

// A warning to the user: dark red text on the window's background.
void showAsWarning(QLabel& label);

// Marks an entry whose text is refused, or clears the mark.
void markRefused(QLineEdit& entry, bool refused);
bool isMarkedRefused(const QLineEdit& entry);
