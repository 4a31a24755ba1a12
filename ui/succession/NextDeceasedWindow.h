// SPDX-License-Identifier: GPL-3.0-or-later
// "Sonra ölen vâris": a modal dialog that asks which heir of the table died
// next, before the estate was divided. Each living heir with a part is one
// choice; of a line with several persons, each person is one.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TSonraOlenForm : public QDialog {
    Q_OBJECT

public:
    TSonraOlenForm();

    // Asks afresh among these persons (their labels, the person of each);
    // finished() says Accepted with the person chosen, or Rejected.
    void ask(const QStringList& labels, const std::vector<int>& persons);
    // The person chosen, or -1.
    int chosenPerson() const;

    QLabel* questionLabel = nullptr;
    QListWidget* personList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    std::vector<int> persons_;
};
