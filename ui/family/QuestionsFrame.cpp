// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionsFrame.h"

#include "KeyboardUse.h"
#include "ScreenFit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QuestionsFrame frameQuestions(QDialog& dialog, QLabel* heading, QWidget* questions,
                              const QString& areaName, const QString& okCaption,
                              const QString& cancelCaption, int columns, int lines) {
    QuestionsFrame frame;
    frame.scrollArea = new QScrollArea(&dialog);
    frame.scrollArea->setObjectName(areaName);
    frame.scrollArea->setWidgetResizable(true);
    frame.scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame.scrollArea->setWidget(questions);

    auto* buttons = new QDialogButtonBox(&dialog);
    frame.okButton = buttons->addButton(okCaption, QDialogButtonBox::AcceptRole);
    frame.okButton->setObjectName(QStringLiteral("okButton"));
    frame.cancelButton = buttons->addButton(cancelCaption, QDialogButtonBox::RejectRole);
    frame.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(heading);
    layout->addWidget(frame.scrollArea, 1);
    layout->addWidget(buttons);
    pressButtonsWithEnter(dialog);
    const QFontMetrics metrics(dialog.font());
    fitToScreen(dialog, QSize(metrics.horizontalAdvance(QString(columns, QLatin1Char('0'))),
                              metrics.lineSpacing() * lines));
    return frame;
}
