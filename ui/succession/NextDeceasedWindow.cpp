// SPDX-License-Identifier: GPL-3.0-or-later
#include "NextDeceasedWindow.h"

#include "KeyboardUse.h"
#include "ScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSonraOlenForm::TSonraOlenForm() {
    setObjectName(QStringLiteral("SonraOlenForm"));
    setWindowTitle(QStringLiteral("Sonra ölen vâris"));
    setModal(true);
    questionLabel = new QLabel(QStringLiteral("Terike paylaşılmadan ölen vâris &kimdir?"), this);
    questionLabel->setObjectName(QStringLiteral("questionLabel"));
    personList = new QListWidget(this);
    personList->setObjectName(QStringLiteral("personList"));
    questionLabel->setBuddy(personList);
    okButton = new QPushButton(QStringLiteral("&Tamam"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&İptal"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A double click chooses the person; Enter presses "Tamam".
    connect(personList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addWidget(questionLabel);
    window->addWidget(personList, 1);
    window->addLayout(buttons);
    pressButtonsWithEnter(*this);
    const QFontMetrics metrics(font());
    fitToScreen(*this, QSize(metrics.horizontalAdvance(QString(40, QLatin1Char('0'))),
                             metrics.lineSpacing() * 16));
}

void TSonraOlenForm::ask(const QStringList& labels, const std::vector<int>& persons) {
    persons_ = persons;
    personList->clear();
    personList->addItems(labels);
    personList->setCurrentRow(0);
    personList->setFocus();
    open();
}

int TSonraOlenForm::chosenPerson() const {
    const int row = personList->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= persons_.size()) {
        return -1;
    }
    return persons_[static_cast<std::size_t>(row)];
}
