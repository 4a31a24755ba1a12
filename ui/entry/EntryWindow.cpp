// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryWindow.h"

#include "Controls.h"
#include "DivisionWindow.h"
#include "ErrorMessage.h"
#include "KeyboardUse.h"
#include "KinWindow.h"
#include "MemoBuffer.h"
#include "ResiduaryWindow.h"
#include "ResultWindow.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"
#include "harzel/HeldReport.h"
#include "harzel/Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <algorithm>

namespace {

// Why the distant kindred's window does not open.
constexpr const char* distantKindredNeedNoHeirs =
    "Uzak akrabalar ancak eşten başka vâris bulunmadığında mirasçı olur. Yazılan vârisler "
    "varken önce Hesapla düğmesine basınız.";

constexpr const char* uncertainHeirHanafiOnly =
    "Henüz bilinmeyen bir vâris yalnız Hanefî mezhebine göre taksim edilir. Mezhep olarak "
    "Hanefî'yi seçiniz ya da bilinmeyen vârisi kaldırınız.";

} // namespace

TForm1::TForm1(harzel::CalculationState& state, TAsabeForm& asabeForm, TResForm& resForm,
               TZEForm& zeForm, TTaksimForm& taksimForm)
    : state_(state), AsabeForm_(asabeForm), ResForm_(resForm), ZEForm_(zeForm),
      TaksimForm_(taksimForm) {
    createControls();
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(distantKindredButton, &QPushButton::clicked, this, &TForm1::distantKindredClick);
    connect(newCaseButton, &QPushButton::clicked, this, &TForm1::newCase);
    auto* newCaseKey = new QShortcut(QKeySequence::New, this);
    connect(newCaseKey, &QShortcut::activated, this, &TForm1::newCase);
    // Enter in a box calculates, as the note above the boxes asks.
    for (QLineEdit* box : entryBoxes_) {
        connect(box, &QLineEdit::returnPressed, this, &TForm1::BitBtn1Click);
    }
    pressButtonsWithEnter(*this);
    FormCreate();
}

void TForm1::FormCreate() {
    harzel::resetState(state_);
    PageControl1->setCurrentWidget(Esi);
}

void TForm1::BitBtn1Click() {
    for (QLineEdit* box : entryBoxes_) {
        markRefused(*box, false);
    }
    QString problem;
    const std::optional<harzel::UncertainHeir> uncertain = uncertainHeir(problem);
    if (!problem.isEmpty()) {
        showMessage(this, QMessageBox::Warning, problem);
        return;
    }
    if (uncertain && otherSchoolChosen()) {
        showMessage(this, QMessageBox::Warning, QString::fromUtf8(uncertainHeirHanafiOnly));
        return;
    }
    try {
        harzel::classifyHeirs(state_, entries());
        if (harzel::residuaryMissing(state_)) {
            askForResiduary();
            return;
        }
        if (uncertain) {
            showHeldDivision(*uncertain);
            return;
        }
        Netice();
    } catch (const harzel::CalculationError& error) {
        showRefusal(error);
    }
}

void TForm1::showRefusal(const harzel::CalculationError& error) {
    // The user is taken to the box that holds the refused text, so that he
    // can mend it at once.
    QLineEdit* box = error.heirClass() ? entryBoxes_.at(*error.heirClass()) : nullptr;
    if (box != nullptr) {
        PageControl1->setCurrentWidget(box->parentWidget());
        markRefused(*box, true);
    }
    showCalculationError(this, error);
    if (box != nullptr) {
        box->setFocus();
        box->selectAll();
    }
}

void TForm1::askForResiduary() {
    AsabeForm_.ask();
}

void TForm1::residuaryAnswered(int result) {
    if (result != QDialog::Accepted) {
        return;
    }
    QString problem;
    if (const std::optional<harzel::UncertainHeir> uncertain = uncertainHeir(problem)) {
        // Every outcome is divided on its own, the distant kindred's with it.
        showHeldDivision(*uncertain);
        return;
    }
    try {
        if (harzel::belongsToDistantKindred(state_)) {
            ZevilErham();
        } else {
            Netice();
        }
    } catch (const harzel::CalculationError& error) {
        showRefusal(error);
    }
}

void TForm1::distantKindredClick() {
    for (QLineEdit* box : entryBoxes_) {
        markRefused(*box, false);
    }
    try {
        harzel::classifyHeirs(state_, entries());
    } catch (const harzel::CalculationError& error) {
        showRefusal(error);
        return;
    }
    if (!harzel::belongsToDistantKindred(state_)) {
        showMessage(this, QMessageBox::Information, QString::fromUtf8(distantKindredNeedNoHeirs));
        return;
    }
    ZevilErham();
}

bool TForm1::holdsACase() const {
    const auto typed = [](const QLineEdit* box) {
        return box->text() != QStringLiteral("0") && !box->text().isEmpty();
    };
    return std::any_of(entryBoxes_.begin(), entryBoxes_.end(), typed) || pregnantBox->isChecked() ||
           uncertainKindBox->currentIndex() > 0 || ResForm_.holdsReports() ||
           TaksimForm_.holdsAmounts() || ZEForm_.holdsRelatives();
}

bool TForm1::newCase() {
    if (holdsACase() && !askYesOrNo(this, QStringLiteral("Yazılanlar ve hesaplananlar silinip "
                                                         "yeni bir hesaba başlansın mı?"))) {
        return false;
    }
    for (QLineEdit* box : entryBoxes_) {
        box->setText(QStringLiteral("0"));
        markRefused(*box, false);
    }
    clearUncertainHeir();
    ResForm_.clearReports();
    TaksimForm_.clearCase();
    ZEForm_.clearCase();
    FormCreate();
    emit caseCleared();
    bringToFront(*this);
    Editz->setFocus();
    return true;
}

void TForm1::Netice() {
    // Another school's division is the result window's alone: successive
    // deaths do not take it, they are divided by the Hanafi school.
    if (otherSchoolChosen()) {
        showSchoolDivision();
        return;
    }
    if (takeSettledHousehold && takeSettledHousehold()) {
        return;
    }
    harzel::settleForReport(state_);
    MemoBuffer memo(*ResForm_.ResMemo);
    harzel::writeReport(state_, memo);
    TaksimForm_.showDivision(state_);
    bringToFront(ResForm_);
}

void TForm1::ZevilErham() {
    if (otherSchoolChosen()) {
        sayKinKeepToTheHanafiSchool();
        return;
    }
    if (takeSettledHousehold && takeSettledHousehold()) {
        return;
    }
    ZEForm_.open();
}

harzel::HeirEntries TForm1::entries() const {
    harzel::HeirEntries texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = entryBoxes_[i]->text().toStdString();
    }
    return texts;
}
