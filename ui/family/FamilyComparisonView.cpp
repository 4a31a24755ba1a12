// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyComparisonView.h"

#include "harzel/ConsentNote.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

QString consentNoteText(harzel::School school) {
    return QString::fromStdString(harzel::family::consentDivisionNoteOf(school));
}

TFamilyComparisonView::TFamilyComparisonView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("familyComparisonView"));
    schoolBox = new QComboBox(this);
    schoolBox->setObjectName(QStringLiteral("schoolBox"));
    for (const harzel::School school : harzel::allSchools) {
        const std::string_view caption = harzel::schoolCaption(school);
        schoolBox->addItem(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
            static_cast<int>(school));
    }
    schoolLabel = new QLabel(QStringLiteral("Mezhep:"), this);
    schoolLabel->setBuddy(schoolBox);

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

    refusalLabel = new QLabel(this);
    refusalLabel->setObjectName(QStringLiteral("statutoryRefusalLabel"));
    refusalLabel->setWordWrap(true);
    refusalLabel->hide();
    disposableLabel = new QLabel(this);
    disposableLabel->setObjectName(QStringLiteral("disposableLabel"));
    stateLabel = new QLabel(this);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    stateLabel->hide();
    usufructLabel = new QLabel(this);
    usufructLabel->setObjectName(QStringLiteral("usufructLabel"));
    usufructLabel->setWordWrap(true);
    usufructLabel->hide();
    consentLabel = new QLabel(consentNoteText(), this);
    consentLabel->setObjectName(QStringLiteral("consentLabel"));
    consentLabel->setWordWrap(true);
    for (QLabel* label : {refusalLabel, disposableLabel, stateLabel, usufructLabel, consentLabel}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    detailsLabel = new QLabel(this);
    detailsLabel->setObjectName(QStringLiteral("detailsLabel"));
    detailsLabel->setTextFormat(Qt::PlainText);
    detailsLabel->setWordWrap(true);
    detailsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detailsLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    moneyLabel = new QLabel(this);
    moneyLabel->setObjectName(QStringLiteral("moneyLabel"));
    moneyLabel->setTextFormat(Qt::RichText);
    moneyLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    moneyLabel->hide();
    for (QLabel* label : {detailsLabel, moneyLabel}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFamilyComparisonView::showDetails);

    auto* below = new QHBoxLayout;
    below->addWidget(detailsLabel, 1);
    below->addWidget(moneyLabel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* schoolRow = new QHBoxLayout;
    schoolRow->addWidget(schoolLabel);
    schoolRow->addWidget(schoolBox);
    schoolRow->addStretch(1);
    layout->addLayout(schoolRow);
    layout->addWidget(refusalLabel);
    layout->addWidget(table, 1);
    layout->addWidget(usufructLabel);
    layout->addLayout(below);
    layout->addWidget(disposableLabel);
    layout->addWidget(stateLabel);
    layout->addWidget(consentLabel);
}

void TFamilyComparisonView::showComparison(const harzel::family::FamilyComparison& comparison,
                                           const harzel::statute::FamilyTree* tree) {
    model_.setComparison(comparison, tree);
    refusalLabel->setText(model_.statutoryRefusalText());
    refusalLabel->setVisible(!model_.statutoryRefusalText().isEmpty());
    disposableLabel->setText(model_.disposableText());
    disposableLabel->setVisible(!model_.disposableText().isEmpty());
    stateLabel->setText(model_.stateText());
    stateLabel->setVisible(!model_.stateText().isEmpty());
    consentLabel->setText(consentNoteText(comparison.hanafi.school.school));
    usufructLabel->setText(model_.usufructNoteText());
    usufructLabel->setVisible(!model_.usufructNoteText().isEmpty());
    table->setAccessibleName(model_.schoolName() + QStringLiteral(" ve Medenî Kanun payları"));
    // The reason and the article go below the table, for the marked person,
    // and into each row's tooltip: the figures fit without scrolling sideways.
    for (int column = 0; column < model_.columnCount(); ++column) {
        table->setColumnHidden(column, false);
    }
    for (FamilyColumn column : {FamilyColumn::reason, FamilyColumn::basis}) {
        table->setColumnHidden(model_.columnOf(column), true);
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    moneyLabel->setText(model_.moneyHtml());
    moneyLabel->setVisible(!model_.moneyHtml().isEmpty());
    if (model_.rowCount() > 0) {
        table->setCurrentIndex(model_.index(0, 0));
    }
    showDetails();
}

void TFamilyComparisonView::showDetails() {
    const int row = table->currentIndex().row();
    if (row < 0) {
        detailsLabel->clear();
        return;
    }
    detailsLabel->setText(model_.rows()[static_cast<std::size_t>(row)].person + QLatin1Char('\n') +
                          model_.reasonsText(row));
}

harzel::SchoolChoice TFamilyComparisonView::school() const {
    const auto chosen = static_cast<harzel::School>(schoolBox->currentData().toInt());
    return {chosen, classical_ && harzel::rulesOf(chosen).classicalTreasuryView};
}

void TFamilyComparisonView::setSchool(harzel::SchoolChoice school) {
    classical_ = school.classical;
    schoolBox->setCurrentIndex(schoolBox->findData(static_cast<int>(school.school)));
}

void TFamilyComparisonView::clear() {
    model_.clear();
    detailsLabel->clear();
    moneyLabel->clear();
    moneyLabel->hide();
    disposableLabel->clear();
    refusalLabel->clear();
    refusalLabel->hide();
    stateLabel->clear();
    stateLabel->hide();
    usufructLabel->clear();
    usufructLabel->hide();
}
