// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the division window, laid out to grow with the window: the
// amounts above, the table and the explanations in the middle, the buttons
// below.
#include "CaseCaptions.h"
#include "Controls.h"
#include "DivisionWindow.h"
#include "LaidOutControls.h"
#include "ScreenFit.h"
#include "SharePicture.h"
#include "harzel/Amounts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace {

// The narrowest an amount's box may be in this window.
constexpr int amountWidth = 150;

QLabel* makeLayoutLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The caption of an amount as the engine names the field.
QLabel* makeAmountLabel(QWidget* parent, const char* name, harzel::AmountField field) {
    const std::string_view caption = harzel::amountFieldCaption(field);
    return makeLayoutLabel(
        parent, name,
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())) +
            QLatin1Char(':'));
}

// A box for a name or a date that the page bears.
QLineEdit* makeCaseEdit(QWidget* parent, const char* name, QLabel* label, const char* placeholder) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(QString::fromUtf8(placeholder));
    label->setBuddy(edit);
    return edit;
}

QPlainTextEdit* makePane(QWidget* parent, const char* name) {
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setReadOnly(true);
    // Read, not typed into: the keyboard goes from the table to the buttons.
    pane->setFocusPolicy(Qt::ClickFocus);
    return pane;
}

} // namespace

void TTaksimForm::createControls() {
    setObjectName(QStringLiteral("TaksimForm"));
    setWindowTitle(QStringLiteral("Taksim"));

    estateLabel = makeAmountLabel(this, "estateLabel", harzel::AmountField::estate);
    estateEdit = makeAmountEdit(this, "estateEdit", estateLabel, amountWidth);
    funeralLabel = makeAmountLabel(this, "funeralLabel", harzel::AmountField::funeral);
    funeralEdit = makeAmountEdit(this, "funeralEdit", funeralLabel, amountWidth);
    debtsLabel = makeAmountLabel(this, "debtsLabel", harzel::AmountField::debts);
    debtsEdit = makeAmountEdit(this, "debtsEdit", debtsLabel, amountWidth);
    bequestLabel = makeAmountLabel(this, "bequestLabel", harzel::AmountField::bequest);
    bequestEdit = makeAmountEdit(this, "bequestEdit", bequestLabel, amountWidth);

    consentCheck = new QCheckBox(QString::fromUtf8(consentCaption), this);
    consentCheck->setObjectName(QStringLiteral("consentCheck"));
    consentNote = makeLayoutLabel(
        this, "consentNote",
        QStringLiteral("Bir vârise yapılan vasiyet de ancak diğer vârislerin icazetiyle geçerli "
                       "olur."));
    consentNote->setWordWrap(true);
    showAsNote(*consentNote);

    deceasedLabel = makeLayoutLabel(this, "deceasedLabel", QStringLiteral("&Mûris:"));
    deceasedEdit = makeCaseEdit(this, "deceasedEdit", deceasedLabel, "adı (isteğe bağlı)");
    deathDateLabel = makeLayoutLabel(this, "deathDateLabel", QStringLiteral("&Vefat tarihi:"));
    deathDateEdit = makeCaseEdit(this, "deathDateEdit", deathDateLabel, "gg.aa.yyyy");
    preparerLabel = makeLayoutLabel(this, "preparerLabel", QStringLiteral("&Hazırlayan:"));
    preparerEdit = makeCaseEdit(this, "preparerEdit", preparerLabel, "adı (isteğe bağlı)");

    amountMessage = makeLayoutLabel(this, "amountMessage", QString());
    amountMessage->setWordWrap(true);
    showAsWarning(*amountMessage);
    amountMessage->hide();
    settlementLabel = makeLayoutLabel(this, "settlementLabel", QString());
    settlementLabel->setWordWrap(true);

    divisionTable = new QTableView(this);
    divisionTable->setObjectName(QStringLiteral("divisionTable"));
    divisionTable->setModel(&table_);
    divisionTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    divisionTable->setSelectionMode(QAbstractItemView::SingleSelection);
    divisionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    divisionTable->setTabKeyNavigation(false);
    divisionTable->verticalHeader()->hide();
    divisionTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // The figures as wide as they need; the heirs' captions take the rest.
    divisionTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    divisionTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    shareBar = new ShareBar(this);
    remainderLabel = makeLayoutLabel(this, "remainderLabel", QString());

    explanationPane = makePane(this, "explanationPane");
    notesPane = makePane(this, "notesPane");

    printButton = makeButton(this, "printButton", "&Yazdır...");
    pdfButton = makeButton(this, "pdfButton", "&PDF olarak kaydet...");
    copyButton = makeButton(this, "copyButton", "&Kopyala");
    closeButton = makeButton(this, "closeButton", "Kapa&t");

    auto* amounts = new QGridLayout;
    amounts->addWidget(estateLabel, 0, 0);
    amounts->addWidget(estateEdit, 0, 1);
    amounts->addWidget(funeralLabel, 0, 3);
    amounts->addWidget(funeralEdit, 0, 4);
    amounts->addWidget(debtsLabel, 1, 0);
    amounts->addWidget(debtsEdit, 1, 1);
    amounts->addWidget(bequestLabel, 1, 3);
    amounts->addWidget(bequestEdit, 1, 4);
    amounts->setColumnMinimumWidth(2, 16);
    amounts->setColumnStretch(5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(copyButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8);
    window->addLayout(amounts);
    window->addWidget(consentCheck);
    auto* names = new QHBoxLayout;
    for (const auto& [label, edit] :
         {std::pair{deceasedLabel, deceasedEdit}, std::pair{deathDateLabel, deathDateEdit},
          std::pair{preparerLabel, preparerEdit}}) {
        names->addWidget(label);
        names->addWidget(edit, 1);
    }
    window->addLayout(names);
    window->addWidget(consentNote);
    window->addWidget(amountMessage);
    window->addWidget(settlementLabel);
    window->addWidget(divisionTable, 3);
    window->addWidget(shareBar);
    window->addWidget(remainderLabel);
    // The explanations side by side, so that the table keeps its height on a
    // low screen.
    auto* panes = new QGridLayout;
    panes->addWidget(
        makeLayoutLabel(this, "explanationCaption", QStringLiteral("Seçili satırın açıklaması:")),
        0, 0);
    panes->addWidget(explanationPane, 1, 0);
    panes->addWidget(
        makeLayoutLabel(this, "notesCaption", QStringLiteral("Hacb ve meselenin notları:")), 0, 1);
    panes->addWidget(notesPane, 1, 1);
    window->addLayout(panes, 2);
    window->addLayout(buttons);

    QWidget* const tabOrder[] = {estateEdit,    funeralEdit,  debtsEdit,     bequestEdit,
                                 consentCheck,  deceasedEdit, deathDateEdit, preparerEdit,
                                 divisionTable, printButton,  pdfButton,     copyButton,
                                 closeButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    // Room for six columns of lira, or what the screen has.
    fitToScreen(*this, QSize(780, 620));
}
