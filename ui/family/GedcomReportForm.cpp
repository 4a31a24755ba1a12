// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomReportForm.h"

#include "KeyboardUse.h"
#include "ScreenFit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TGedcomReportForm::TGedcomReportForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GedcomReportForm"));
    setWindowTitle(QStringLiteral("GEDCOM: gözden geçirilecek kişiler"));
    headingLabel = new QLabel(this);
    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    headingLabel->setWordWrap(true);
    personList = new QListWidget(this);
    personList->setObjectName(QStringLiteral("personList"));
    personList->setWordWrap(true);
    personList->setSelectionMode(QAbstractItemView::SingleSelection);
    personList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(headingLabel);
    layout->addWidget(personList, 1);
    layout->addWidget(buttons);
    pressButtonsWithEnter(*this);
    const QFontMetrics metrics(font());
    fitToScreen(*this, QSize(metrics.horizontalAdvance(QString(90, QLatin1Char('0'))),
                             metrics.lineSpacing() * 24));
}

void TGedcomReportForm::showReport(const QStringList& lines) {
    headingLabel->setText(QStringLiteral("Dosyanın okunurken düzeltilenleri, aileye alınıp "
                                         "mirasçı olmayan ya da gözden geçirilmesi gereken "
                                         "kişiler (%1):")
                              .arg(lines.size()));
    personList->clear();
    personList->addItems(lines);
    if (personList->count() > 0) {
        personList->setCurrentRow(0);
    }
    personList->setFocus(Qt::OtherFocusReason);
}
