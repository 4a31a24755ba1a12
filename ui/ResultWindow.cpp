// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

TResForm::TResForm() {
    setObjectName(QStringLiteral("ResForm"));
    setWindowTitle(QStringLiteral("Terîkenin Taksîmi"));
    move(207, 182);
    resize(545, 305);
    // Closing this window only hides it and keeps the memo's text.
    setAttribute(Qt::WA_QuitOnClose, false);

    ResMemo = new QPlainTextEdit(this);
    ResMemo->setObjectName(QStringLiteral("ResMemo"));
    ResMemo->setGeometry(8, 8, 529, 257);
    ResMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ResMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ResMemo->setPlainText(QStringLiteral("\n"));

    Button1 = new QPushButton(QStringLiteral("Tamam"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(456, 272, 65, 25);
    connect(Button1, &QPushButton::clicked, this, &TResForm::Button1Click);

    // Beside "Tamam", to its left, as wide as its caption.
    taksimButton = new QPushButton(QStringLiteral("Taksim ve Açıklama..."), this);
    taksimButton->setObjectName(QStringLiteral("taksimButton"));
    const int width = taksimButton->sizeHint().width();
    taksimButton->setGeometry(Button1->x() - 8 - width, 272, width, 25);
}

void TResForm::Button1Click() {
    ResMemo->clear();
    hide();
}
