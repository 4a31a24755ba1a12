// SPDX-License-Identifier: GPL-3.0-or-later
// What a GEDCOM import corrected while reading the file, the persons it took
// into the family who stand in no place around the deceased (who take
// nothing, each with why), and what it asks the user to look at (each later
// death it divided), each on a line of a scrolled list: a file of a large
// family lists more persons than a screen holds. The family window opens it
// after the import and again from "Gözden geçir...".
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class TGedcomReportForm : public QDialog {
    Q_OBJECT

public:
    explicit TGedcomReportForm(QWidget* parent);

    // The lines of the last import, one person each.
    void showReport(const QStringList& lines);

    QLabel* headingLabel = nullptr;
    QListWidget* personList = nullptr;
    QPushButton* okButton = nullptr;
};
