// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees when an entry cannot be divided, and the program's other
// message boxes: the program's title as caption, never cut off.
#pragma once

#include <QMessageBox>

class QString;
class QWidget;

namespace harzel {
class CalculationError;
}

// A modal box with the error icon, the program's title as caption, the
// message followed by a period and a single OK button.
void showCalculationError(QWidget* parent, const harzel::CalculationError& error);

// A modal box with this icon, the program's title as caption, the text and a
// single OK button.
void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

// Asks a question that Yes or No answers; true for Yes.
bool askYesOrNo(QWidget* parent, const QString& question);
