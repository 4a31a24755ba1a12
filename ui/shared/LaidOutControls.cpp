// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaidOutControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeAmountEdit(QWidget* parent, const char* name, QLabel* label, int minimumWidth) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setPlaceholderText(QStringLiteral("0,00"));
    edit->setMinimumWidth(minimumWidth);
    label->setBuddy(edit);
    return edit;
}
