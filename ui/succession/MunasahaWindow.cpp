// SPDX-License-Identifier: GPL-3.0-or-later
#include "MunasahaWindow.h"

#include "KeyboardUse.h"
#include "ScreenFit.h"
#include "harzel/SuccessionRows.h"
#include "harzel/SuccessionTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString number(std::int64_t value) {
    return QString::fromStdString(harzel::groupedNumber(value));
}

// The rows above the persons: the multipliers, then the bases.
constexpr int headingRows = 2;

QTableWidgetItem* cell(const QString& shown, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(shown);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// "M3" and under it the relation of the step that problem 3 makes.
QString heading(const harzel::SuccessionResult& result, const harzel::SuccessionColumn& column) {
    QString shown = QString::fromStdString(column.caption);
    if (column.kind == harzel::ColumnKind::problem && column.problem > 1) {
        const harzel::SuccessionStep& step =
            result.steps.at(static_cast<std::size_t>(column.problem - 2));
        shown += QLatin1Char('\n') + QString::fromStdString(harzel::relationText(step));
    }
    return shown;
}

} // namespace

TMunasahaForm::TMunasahaForm() {
    createControls();
    // Closing this window only hides it; the deaths stay for the next look.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    pressButtonsWithEnter(*this);
    closeWithEscape(*this);
}

void TMunasahaForm::createControls() {
    setObjectName(QStringLiteral("MunasahaForm"));
    setWindowTitle(text(harzel::successionTitle));
    move(180, 140);

    legendLabel = new QLabel(text(harzel::columnLegend), this);
    legendLabel->setObjectName(QStringLiteral("legendLabel"));
    legendLabel->setWordWrap(true);

    munasahaTable = new QTableWidget(this);
    munasahaTable->setObjectName(QStringLiteral("munasahaTable"));
    munasahaTable->verticalHeader()->hide();
    munasahaTable->setTabKeyNavigation(false);
    munasahaTable->setSelectionMode(QAbstractItemView::SingleSelection);
    munasahaTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    munasahaTable->setWordWrap(false);

    resultLabel = new QLabel(this);
    resultLabel->setObjectName(QStringLiteral("resultLabel"));
    QFont bold = resultLabel->font();
    bold.setBold(true);
    resultLabel->setFont(bold);
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    stepsPane = new QPlainTextEdit(this);
    stepsPane->setObjectName(QStringLiteral("stepsPane"));
    stepsPane->setReadOnly(true);
    stepsPane->setTabChangesFocus(true);
    const QFontMetrics metrics(stepsPane->font());
    stepsPane->setMinimumHeight(metrics.lineSpacing() * 4);
    stepsPane->setMaximumHeight(metrics.lineSpacing() * 7);

    nextDeathButton = new QPushButton(QStringLiteral("&Sonra ölen vâris..."), this);
    nextDeathButton->setObjectName(QStringLiteral("nextDeathButton"));
    undoButton = new QPushButton(QStringLiteral("Son ölümü si&l"), this);
    undoButton->setObjectName(QStringLiteral("undoButton"));
    undoButton->setToolTip(QStringLiteral("En son girilen ölümü geri alır."));
    taksimButton = new QPushButton(QStringLiteral("Taksim ve &Açıklama..."), this);
    taksimButton->setObjectName(QStringLiteral("taksimButton"));
    closeButton = new QPushButton(QStringLiteral("&Kapat"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(nextDeathButton);
    buttons->addWidget(undoButton);
    buttons->addStretch(1);
    buttons->addWidget(taksimButton);
    buttons->addWidget(closeButton);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addWidget(legendLabel);
    window->addWidget(munasahaTable, 1);
    window->addWidget(resultLabel);
    window->addWidget(stepsPane);
    window->addLayout(buttons);

    setTabOrder(munasahaTable, stepsPane);
    setTabOrder(stepsPane, nextDeathButton);
    setTabOrder(nextDeathButton, undoButton);
    setTabOrder(undoButton, taksimButton);
    setTabOrder(taksimButton, closeButton);
    // Room for the four deaths of the classical example on a small screen.
    fitToScreen(*this, QSize(metrics.horizontalAdvance(QString(110, QLatin1Char('0'))),
                             metrics.lineSpacing() * 30));
}

void TMunasahaForm::showTable(const harzel::SuccessionResult& result) {
    const std::vector<harzel::SuccessionColumn> columns = harzel::successionColumns(result);
    const std::vector<harzel::SuccessionRow> rows = harzel::successionRows(result);
    // With an ihtisar, each person's share over the reduced base stands
    // last, beside the base it is reduced to.
    const bool reduced = result.reduction > 1;
    munasahaTable->clear();
    munasahaTable->setColumnCount(static_cast<int>(columns.size()) + 1 + (reduced ? 1 : 0));
    munasahaTable->setRowCount(static_cast<int>(rows.size()) + headingRows);
    QStringList headings{QString()};
    for (const harzel::SuccessionColumn& column : columns) {
        headings << heading(result, column);
    }
    if (reduced) {
        headings << QStringLiteral("İhtisar ÷%1").arg(number(result.reduction));
    }
    munasahaTable->setHorizontalHeaderLabels(headings);
    munasahaTable->setItem(0, 0, cell(text(harzel::multiplierCaption), Qt::AlignLeft));
    munasahaTable->setItem(1, 0, cell(text(harzel::baseCaption), Qt::AlignLeft));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const harzel::SuccessionColumn& column = columns[c];
        const int at = static_cast<int>(c) + 1;
        munasahaTable->setItem(
            0, at,
            cell(column.multiplier ? QStringLiteral("×") + number(*column.multiplier) : QString(),
                 Qt::AlignRight));
        munasahaTable->setItem(1, at, cell(number(column.base), Qt::AlignRight));
    }
    const int reducedAt = static_cast<int>(columns.size()) + 1;
    if (reduced) {
        munasahaTable->setItem(0, reducedAt, cell(QString(), Qt::AlignRight));
        munasahaTable->setItem(1, reducedAt, cell(number(result.reducedBase()), Qt::AlignRight));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int at = static_cast<int>(r) + headingRows;
        munasahaTable->setItem(at, 0, cell(QString::fromStdString(rows[r].label), Qt::AlignLeft));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto figure = harzel::columnFigure(result, columns[c], rows[r].firstPerson);
            munasahaTable->setItem(at, static_cast<int>(c) + 1,
                                   cell(figure ? number(*figure) : QString(), Qt::AlignRight));
        }
        if (reduced) {
            const int person = rows[r].firstPerson;
            munasahaTable->setItem(
                at, reducedAt,
                cell(result.amount(person) > 0 ? number(result.reducedAmount(person)) : QString(),
                     Qt::AlignRight));
        }
    }
    munasahaTable->resizeColumnsToContents();
    munasahaTable->resizeRowsToContents();
    resultLabel->setText(QString::fromStdString(harzel::resultText(result)));
    QStringList sentences;
    for (const harzel::SuccessionStep& step : result.steps) {
        sentences << QString::fromStdString(harzel::stepSentence(result, step));
    }
    stepsPane->setPlainText(sentences.join(QLatin1Char('\n')));
    undoButton->setEnabled(!result.steps.empty());
}

void TMunasahaForm::clearTable() {
    munasahaTable->clear();
    munasahaTable->setRowCount(0);
    munasahaTable->setColumnCount(0);
    resultLabel->clear();
    stepsPane->clear();
    hide();
}

QString TMunasahaForm::cellText(int row, int column) const {
    const QTableWidgetItem* item = munasahaTable->item(row, column);
    return item == nullptr ? QString() : item->text();
}

QString TMunasahaForm::columnHeading(int column) const {
    const QTableWidgetItem* item = munasahaTable->horizontalHeaderItem(column);
    return item == nullptr ? QString() : item->text();
}
