// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyComparisonView.h"

#include "harzel/ConsentNote.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

QString consentNoteText() {
    const std::string_view note = harzel::family::consentDivisionNote;
    return QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
}

TFamilyComparisonView::TFamilyComparisonView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("familyComparisonView"));
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("familyComparisonTable"));
    table->setModel(&model_);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(false);
    table->setAccessibleName(QStringLiteral("Hanefî ve Medenî Kanun payları"));

    disposableLabel = new QLabel(this);
    disposableLabel->setObjectName(QStringLiteral("disposableLabel"));
    stateLabel = new QLabel(this);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    stateLabel->hide();
    consentLabel = new QLabel(consentNoteText(), this);
    consentLabel->setObjectName(QStringLiteral("consentLabel"));
    consentLabel->setWordWrap(true);
    for (QLabel* label : {disposableLabel, stateLabel, consentLabel}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table, 1);
    layout->addWidget(disposableLabel);
    layout->addWidget(stateLabel);
    layout->addWidget(consentLabel);
}

void TFamilyComparisonView::showComparison(const harzel::family::FamilyComparison& comparison,
                                           const harzel::statute::FamilyTree* tree) {
    model_.setComparison(comparison, tree);
    disposableLabel->setText(model_.disposableText());
    stateLabel->setText(model_.stateText());
    stateLabel->setVisible(!model_.stateText().isEmpty());
    table->resizeColumnsToContents();
    // The reason and the article wrap within a column of reasonable width
    // instead of widening the table past the window.
    constexpr int widestText = 320;
    for (FamilyColumn column : {FamilyColumn::reason, FamilyColumn::basis}) {
        const int at = static_cast<int>(column);
        table->setColumnWidth(at, std::min(table->columnWidth(at), widestText));
    }
    table->resizeRowsToContents();
}

void TFamilyComparisonView::clear() {
    model_.clear();
    disposableLabel->clear();
    stateLabel->clear();
    stateLabel->hide();
}
