// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultWindow.h"

#include "KeyboardUse.h"
#include "ScreenFit.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

TResForm::TResForm() {
    setObjectName(QStringLiteral("ResForm"));
    setWindowTitle(QStringLiteral("Terîkenin Taksîmi"));
    move(207, 182);
    // Closing this window only hides it and keeps the memo's text.
    setAttribute(Qt::WA_QuitOnClose, false);

    ResMemo = new QPlainTextEdit(this);
    ResMemo->setObjectName(QStringLiteral("ResMemo"));
    // The reports are read, not typed into: Tab goes on to the buttons.
    ResMemo->setReadOnly(true);
    ResMemo->setTabChangesFocus(true);
    ResMemo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    ResMemo->setPlainText(QStringLiteral("\n"));
    // Room for a report's widest line and a dozen of its lines.
    const QFontMetrics metrics(ResMemo->font());
    ResMemo->setMinimumSize(metrics.horizontalAdvance(QString(60, QLatin1Char('0'))),
                            metrics.lineSpacing() * 12);

    Button1 = new QPushButton(QStringLiteral("&Tamam"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TResForm::Button1Click);

    // Beside "Tamam", to its left.
    taksimButton = new QPushButton(QStringLiteral("Taksim ve &Açıklama..."), this);
    taksimButton->setObjectName(QStringLiteral("taksimButton"));

    // An heir who died before the division: successive deaths.
    nextDeathButton = new QPushButton(QStringLiteral("&Sonra ölen vâris..."), this);
    nextDeathButton->setObjectName(QStringLiteral("nextDeathButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(nextDeathButton);
    buttons->addStretch(1);
    buttons->addWidget(taksimButton);
    buttons->addWidget(Button1);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addWidget(ResMemo, 2);
    window->addLayout(buttons);

    setTabOrder(ResMemo, Button1);
    setTabOrder(Button1, taksimButton);
    setTabOrder(taksimButton, nextDeathButton);
    pressButtonsWithEnter(*this);
    closeWithEscape(*this);
    fitToScreen(*this, sizeHint());
}

bool TResForm::holdsReports() const {
    return !ResMemo->toPlainText().trimmed().isEmpty();
}

void TResForm::clearReports() {
    ResMemo->setPlainText(QStringLiteral("\n"));
    hideSchoolTable();
    hide();
}

void TResForm::Button1Click() {
    ResMemo->clear();
    hideSchoolTable();
    hide();
}

void TResForm::showSchoolTable(const SchoolColumns& columns) {
    // Made when there is a table to show, so that the window without one has
    // nothing hidden in its layout or in the order of Tab.
    if (schoolTable == nullptr) {
        schoolTable = new QTableWidget(this);
        schoolTable->setObjectName(QStringLiteral("schoolTable"));
        schoolTable->verticalHeader()->hide();
        schoolTable->setSelectionBehavior(QAbstractItemView::SelectRows);
        schoolTable->setTabKeyNavigation(false);
        schoolLegend = new QLabel(this);
        schoolLegend->setObjectName(QStringLiteral("schoolLegend"));
        schoolLegend->setWordWrap(true);
        auto* window = static_cast<QVBoxLayout*>(layout());
        window->insertWidget(1, schoolTable, 1);
        window->insertWidget(2, schoolLegend);
        setTabOrder(ResMemo, schoolTable);
        setTabOrder(schoolTable, Button1);
    }
    fillSchoolTable(*schoolTable, columns);
    schoolLegend->setText(columns.legend);
    // Every row in sight, and the widest cells, where the screen has room.
    const int rows = std::min(schoolTable->rowCount(), 10);
    int height =
        schoolTable->horizontalHeader()->sizeHint().height() + 2 * schoolTable->frameWidth();
    for (int row = 0; row < rows; ++row) {
        height += schoolTable->rowHeight(row);
    }
    int width = 2 * schoolTable->frameWidth();
    for (int column = 0; column < schoolTable->columnCount(); ++column) {
        width += schoolTable->columnWidth(column);
    }
    schoolTable->setMinimumHeight(height);
    const QSize wanted = sizeHint().expandedTo(size());
    fitToScreen(*this, {std::max(wanted.width(), width + 16), wanted.height()});
}

void TResForm::hideSchoolTable() {
    delete schoolTable;
    schoolTable = nullptr;
    delete schoolLegend;
    schoolLegend = nullptr;
}