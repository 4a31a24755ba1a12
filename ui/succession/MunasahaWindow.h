// SPDX-License-Identifier: GPL-3.0-or-later
// The Münâsaha window: the classical table of successive deaths, a row per
// person and a column per problem and per combined table, the multiplier of
// each column written above it, the relation of each step in the heading of
// its problem, a dead person's row ending with the death mark, and the
// reduced result below.
#pragma once

#include "harzel/Succession.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TMunasahaForm : public QWidget {
    Q_OBJECT

public:
    TMunasahaForm();

    // Shows the table of the deaths so far.
    void showTable(const harzel::SuccessionResult& result);
    // Empties the table and hides the window, for a new case.
    void clearTable();

    // The text of a cell of the table; row 0 holds the multipliers, row 1 the
    // bases, the persons follow; column 0 names the rows.
    QString cellText(int row, int column) const;
    // The heading of a column, the relation of its step under a problem's.
    QString columnHeading(int column) const;

    QLabel* legendLabel = nullptr;
    QTableWidget* munasahaTable = nullptr;
    QLabel* resultLabel = nullptr;
    QPlainTextEdit* stepsPane = nullptr; // a sentence per step
    QPushButton* nextDeathButton = nullptr;
    QPushButton* undoButton = nullptr; // deletes the last death
    QPushButton* taksimButton = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void createControls();
};
