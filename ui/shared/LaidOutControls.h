// SPDX-License-Identifier: GPL-3.0-or-later
// The controls that the windows laid out by Qt's layouts share: a button
// that Enter does not press when the focus is elsewhere, and a box for an
// amount of money, named to the keyboard by its label.
#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A button with its caption (UTF-8, "&" before the Alt letter); never the
// window's default, so Enter in a box does not press it.
QPushButton* makeButton(QWidget* parent, const char* name, const char* caption);

// A right-aligned box for an amount, "0,00" when empty, at least
// minimumWidth pixels wide; label's Alt letter reaches it.
QLineEdit* makeAmountEdit(QWidget* parent, const char* name, QLabel* label, int minimumWidth);
