// SPDX-License-Identifier: GPL-3.0-or-later
#include "DivisionWindow.h"

#include "Controls.h"
#include "DivisionDocument.h"
#include "HeldPage.h"
#include "KeyboardUse.h"
#include "SharePicture.h"
#include "SuccessionPage.h"
#include "harzel/Amounts.h"
#include "harzel/SchoolSettlement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>
#include <array>

TTaksimForm::TTaksimForm() {
    createControls();
    // Closing this window only hides it; the amounts stay for the next look.
    setAttribute(Qt::WA_QuitOnClose, false);
    connectControls();
    pressButtonsWithEnter(*this);
    enablePageActions();
}

bool TTaksimForm::holdsAmounts() const {
    const auto typed = [](const QLineEdit* edit) { return !edit->text().isEmpty(); };
    const auto edits = amountEdits();
    return std::any_of(edits.begin(), edits.end(), typed) || consentCheck->isChecked() ||
           typed(deceasedEdit) || typed(deathDateEdit);
}

void TTaksimForm::clearCase() {
    hide();
    divided_ = false;
    division_ = {};
    succession_.reset();
    held_.reset();
    school_.reset();
    explanation_ = {};
    for (QLineEdit* edit : amountEdits()) {
        edit->clear();
    }
    consentCheck->setChecked(false);
    // The one who prepares the divisions stays for the next case.
    deceasedEdit->clear();
    deathDateEdit->clear();
    showPage(TaksimPage{});
    enablePageActions();
}

void TTaksimForm::bringUp() {
    show();
    raise();
    activateWindow();
}

void TTaksimForm::showDivision(const harzel::CalculationState& settled) {
    division_ = harzel::divisionOf(settled);
    explanation_ = harzel::explain(settled);
    succession_.reset();
    held_.reset();
    school_.reset();
    divided_ = true;
    settle();
}

void TTaksimForm::showDivision(const harzel::Division& division) {
    division_ = division;
    explanation_ = {};
    succession_.reset();
    held_.reset();
    school_.reset();
    divided_ = true;
    settle();
}

void TTaksimForm::showSuccession(const harzel::SuccessionResult& result) {
    succession_ = result;
    held_.reset();
    school_.reset();
    divided_ = true;
    settle();
}

void TTaksimForm::showSchoolDivision(const harzel::SchoolDivision& school,
                                     const harzel::Explanation& explanation,
                                     const QString& sideBySide) {
    school_ = school;
    sideBySide_ = sideBySide;
    explanation_ = explanation;
    held_.reset();
    succession_.reset();
    divided_ = true;
    settle();
}

void TTaksimForm::showHeldDivision(const harzel::HeldDivision& division) {
    held_ = division;
    school_.reset();
    succession_.reset();
    divided_ = true;
    settle();
}

void TTaksimForm::amountsChanged() {
    constexpr std::array fields = {harzel::AmountField::estate, harzel::AmountField::funeral,
                                   harzel::AmountField::debts, harzel::AmountField::bequest};
    constexpr std::array targets = {&harzel::EstateFigures::gross, &harzel::EstateFigures::funeral,
                                    &harzel::EstateFigures::debts, &harzel::EstateFigures::bequest};
    harzel::EstateFigures figures;
    figures.heirsConsent = consentCheck->isChecked();
    QStringList refusals;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QLineEdit& edit = *amountEdits()[i];
        const std::string typed = edit.text().toStdString();
        const harzel::AmountReading reading =
            harzel::readAmount(typed, harzel::AmountNotation::typed);
        markRefused(edit, !reading.ok());
        const QString refusal =
            reading.ok()
                ? QString()
                : QString::fromStdString(harzel::amountRefusal(fields[i], reading.problem, typed)) +
                      QLatin1Char('.');
        edit.setToolTip(refusal);
        if (!reading.ok()) {
            refusals << refusal;
        }
        figures.*targets[i] = reading.kurus;
    }
    amountMessage->setText(refusals.join(QLatin1Char('\n')));
    // Shown only with something to say, so that it takes no room otherwise.
    amountMessage->setVisible(!refusals.isEmpty());
    amountsRead_ = refusals.isEmpty();
    if (amountsRead_) {
        figures_ = figures;
        settle();
        return;
    }
    // A page that disagrees with the boxes would be a wrong result: until every
    // box reads, nothing is shown, printed, saved or copied.
    showPage(TaksimPage{});
    enablePageActions();
}

void TTaksimForm::settle() {
    if (divided_ && amountsRead_ && school_) {
        TaksimPage page = schoolTaksimPage(*school_, explanation_,
                                           harzel::settleSchoolDivision(figures_, *school_));
        page.sideBySide = sideBySide_;
        showPage(std::move(page));
    } else if (divided_ && amountsRead_ && held_) {
        showPage(heldTaksimPage(*held_, harzel::settleHeldDivision(figures_, *held_)));
    } else if (divided_ && amountsRead_ && succession_) {
        showPage(successionTaksimPage(*succession_, figures_));
    } else if (divided_ && amountsRead_) {
        showPage(taksimPage(division_, explanation_, harzel::settleDivision(figures_, division_)));
    }
    enablePageActions();
}

bool TTaksimForm::pageShown() const {
    return divided_ && amountsRead_;
}

void TTaksimForm::enablePageActions() {
    for (QPushButton* button : {printButton, pdfButton, copyButton}) {
        button->setEnabled(pageShown());
    }
}

void TTaksimForm::connectControls() {
    for (QLineEdit* edit : amountEdits()) {
        connect(edit, &QLineEdit::textChanged, this, &TTaksimForm::amountsChanged);
    }
    connect(consentCheck, &QCheckBox::toggled, this, &TTaksimForm::amountsChanged);
    for (QLineEdit* edit : {deceasedEdit, deathDateEdit, preparerEdit}) {
        connect(edit, &QLineEdit::textChanged, this, [this] { page_.names = caseNames(); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    // Enter in an amount goes on to the next box, as a form is filled in.
    for (QLineEdit* edit : amountEdits()) {
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    connect(divisionTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TTaksimForm::showSelectedExplanation);
    connect(printButton, &QPushButton::clicked, this, &TTaksimForm::printClick);
    connect(pdfButton, &QPushButton::clicked, this, &TTaksimForm::pdfClick);
    connect(copyButton, &QPushButton::clicked, this, &TTaksimForm::copyClick);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, &TTaksimForm::printClick);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TaksimCase TTaksimForm::caseNames() const {
    return {deceasedEdit->text(), deathDateEdit->text(), preparerEdit->text()};
}

void TTaksimForm::showPage(TaksimPage page) {
    page_ = std::move(page);
    page_.names = caseNames();
    const int selected = divisionTable->currentIndex().row();
    table_.setRows(page_.rows, page_.total);
    shareBar->setRows(page_.rows);
    QStringList settlement;
    for (const TaksimFigure& figure : page_.settled) {
        settlement << figure.caption + QStringLiteral(": ") + figure.value;
    }
    settlementLabel->setText((settlement + page_.estateNotes).join(QStringLiteral("   ")));
    remainderLabel->setText(page_.remainder);
    QStringList notes = excludedRows(page_);
    if (!notes.isEmpty() && !page_.notes.isEmpty()) {
        notes << QString();
    }
    // The school that divided, above everything it says.
    if (!page_.school.isEmpty()) {
        notes.prepend(page_.school);
    }
    // Each outcome of an heir not yet known before the rules that divide it.
    if (!page_.outcomeLines.isEmpty()) {
        notes << page_.outcomeLines << QString();
    }
    notesPane->setPlainText((notes + page_.notes).join(QLatin1Char('\n')));
    // The same row stays selected while the amounts change.
    if (table_.rowCount() > 0) {
        divisionTable->selectRow(std::clamp(selected, 0, table_.rowCount() - 1));
    }
    showSelectedExplanation();
}

void TTaksimForm::showSelectedExplanation() {
    const int row = divisionTable->currentIndex().row();
    if (row < 0 || row >= table_.rowCount()) {
        explanationPane->clear();
        return;
    }
    const TaksimRow& shown = table_.rowAt(row);
    explanationPane->setPlainText(shown.explanations.join(QLatin1Char('\n')));
}

void TTaksimForm::printClick() {
    if (!pageShown()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    useTaksimPageLayout(printer);
    printer.setDocName(QString::fromUtf8(taksimTitle));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!paintPages(*taksimDocument(page_, table_, QDate::currentDate()), printer)) {
        QMessageBox::critical(this, QCoreApplication::applicationName(),
                              QString::fromUtf8(printerProblemText));
    }
}

void TTaksimForm::pdfClick() {
    if (!pageShown()) {
        return;
    }
    const QString path = askPdfPath(this, QStringLiteral("taksim.pdf"));
    if (!path.isEmpty()) {
        savePdf(path);
    }
}

QString TTaksimForm::writePdfFile(const QString& path) const {
    return writePdf(*taksimDocument(page_, table_, QDate::currentDate()), path);
}

bool TTaksimForm::savePdf(const QString& path) {
    if (!pageShown()) {
        return false;
    }
    const QString problem = writePdfFile(path);
    if (!problem.isEmpty()) {
        QMessageBox::critical(this, QCoreApplication::applicationName(),
                              problem + QLatin1Char('.'));
        return false;
    }
    return true;
}

void TTaksimForm::copyClick() {
    if (!pageShown()) {
        return;
    }
    auto* data = new QMimeData;
    data->setText(table_.tabSeparatedText());
    data->setHtml(table_.htmlTable());
    QApplication::clipboard()->setMimeData(data);
}
