// SPDX-License-Identifier: GPL-3.0-or-later
// The result window: the divisions of the estate, one report after another,
// until the user dismisses them with "Tamam". Its "Taksim ve Açıklama..."
// opens the division window (see Windows).
#pragma once

#include "SchoolColumns.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TResForm : public QWidget {
    Q_OBJECT

public:
    TResForm();

    // Starts as one empty line; the reports are appended below.
    QPlainTextEdit* ResMemo = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* taksimButton = nullptr;
    QPushButton* nextDeathButton = nullptr; // "Sonra ölen vâris...": successive deaths
    // The four schools side by side, below the memo while they are shown
    // (null otherwise): a row per heir, a column per school, the legend
    // under it.
    QTableWidget* schoolTable = nullptr;
    QLabel* schoolLegend = nullptr;

    // Shows the four schools' table below the memo, in place of an earlier
    // one; "Tamam" and a new case take it away.
    void showSchoolTable(const SchoolColumns& columns);

    // Whether a report stands in the memo.
    bool holdsReports() const;
    // Starts afresh for a new case: the memo as the program starts it, and the
    // window hidden.
    void clearReports();

private:
    void Button1Click();
    void hideSchoolTable();
};
