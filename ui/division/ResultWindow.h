// SPDX-License-Identifier: GPL-3.0-or-later
// The result window: the divisions of the estate, one report after another,
// until the user dismisses them with "Tamam". Its "Taksim ve Açıklama..."
// opens the division window (see Windows).
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TResForm : public QWidget {
    Q_OBJECT

public:
    TResForm();

    // Starts as one empty line; the reports are appended below.
    QPlainTextEdit* ResMemo = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* taksimButton = nullptr;
    QPushButton* nextDeathButton = nullptr; // "Sonra ölen vâris...": successive deaths

    // Whether a report stands in the memo.
    bool holdsReports() const;
    // Starts afresh for a new case: the memo as the program starts it, and the
    // window hidden.
    void clearReports();

private:
    void Button1Click();
};
