// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees when an entry cannot be divided: the program's error box.
#pragma once

class QWidget;

namespace harzel {
class CalculationError;
}

// A modal box with the error icon, the program's title as caption, the
// message followed by a period and a single OK button.
void showCalculationError(QWidget* parent, const harzel::CalculationError& error);
