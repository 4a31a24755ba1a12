// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinWindow.h"

#include "Controls.h"
#include "DivisionWindow.h"
#include "ErrorMessage.h"
#include "KeyboardUse.h"
#include "KinTableModel.h"
#include "MemoBuffer.h"
#include "ResultWindow.h"
#include "harzel/Errors.h"
#include "harzel/HeirClasses.h"
#include "harzel/KinDivision.h"
#include "harzel/Report.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// The spouse as the entry window names him: "Zevc (Kocası): 1/2", "Zevce
// (Hanımı), 2 kişi: herbiri 1/8"; without the share when the case cannot be
// divided as it stands.
QString spouseText(const harzel::KinCase& kinCase) {
    const harzel::KinSpouse spouse = kinCase.spouse;
    if (spouse.husband == 0 && spouse.wives == 0) {
        return QStringLiteral("Yok");
    }
    const int heirClass = harzel::heirClassIndex(spouse.husband != 0 ? "husband" : "wives");
    QString text =
        QString::fromUtf8(harzel::heirClasses[static_cast<std::size_t>(heirClass)].turkishName);
    const std::int32_t persons = spouse.husband != 0 ? spouse.husband : spouse.wives;
    if (persons > 1) {
        text += QStringLiteral(", %1 kişi").arg(persons);
    }
    try {
        const harzel::Division division = harzel::divideDistantKindred(kinCase);
        const harzel::DivisionLine* line = harzel::kinSpouseLine(division);
        if (line == nullptr) {
            return text;
        }
        text += persons > 1 ? QStringLiteral(": herbiri ") : QStringLiteral(": ");
        return text +
               QString::fromStdString(harzel::reducedShareText(line->share, division.denominator));
    } catch (const harzel::CalculationError&) {
        return text;
    }
}

} // namespace

TZEForm::TZEForm(const harzel::CalculationState& state, TResForm& resForm, TTaksimForm& taksimForm)
    : state_(state), ResForm_(resForm), TaksimForm_(taksimForm) {
    createControls();
    connectControls();
    pressButtonsWithEnter(*this);
    closeWithEscape(*this);
    showPath();
    showSpouse();
}

bool TZEForm::holdsRelatives() const {
    return !kinModel->entries().empty();
}

void TZEForm::clearCase() {
    hide();
    while (!kinModel->entries().empty()) {
        kinModel->remove(0);
    }
    path_ = {};
    countBox->setText(QStringLiteral("1"));
    muhammadButton->setChecked(true);
    spouse_ = {};
    showPath();
    showSpouse();
}

void TZEForm::connectControls() {
    connect(linkList, &QListWidget::itemActivated, this, &TZEForm::linkActivated);
    connect(backButton, &QPushButton::clicked, this, &TZEForm::backClick);
    connect(addButton, &QPushButton::clicked, this, &TZEForm::addClick);
    connect(countBox, &QLineEdit::returnPressed, this, &TZEForm::addClick);
    connect(deleteButton, &QPushButton::clicked, this, &TZEForm::deleteClick);
    connect(hesaplaButton, &QPushButton::clicked, this, &TZEForm::hesaplaClick);
    linkList->installEventFilter(this);
    kinTable->installEventFilter(this);
}

bool TZEForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Backspace in the list takes the last link back; Delete in the table
    // removes the marked relative.
    if (watched == linkList && key == Qt::Key_Backspace) {
        backClick();
        return true;
    }
    if (watched == kinTable && key == Qt::Key_Delete) {
        deleteClick();
        return true;
    }
    return false;
}

void TZEForm::open() {
    spouse_ = {state_.husband, state_.wives};
    showSpouse();
    // The division window follows the case at hand, not the last household's.
    try {
        TaksimForm_.showDivision(harzel::divideDistantKindred(kinCase()));
    } catch (const harzel::CalculationError&) {
        // Refused as it stands: "Hesapla" says why.
    }
    bringToFront(*this);
}

void TZEForm::chooseLink(harzel::KinLink link) {
    path_.push(link);
    showPath();
}

void TZEForm::linkActivated(QListWidgetItem* item) {
    chooseLink(static_cast<harzel::KinLink>(item->data(Qt::UserRole).toInt()));
}

void TZEForm::backClick() {
    if (!path_.empty()) {
        path_ = path_.parent();
        showPath();
    }
}

void TZEForm::addClick() {
    std::vector<harzel::KinEntry> entries = kinModel->entries();
    entries.push_back({harzel::kinPathKey(path_), countBox->text().toStdString()});
    std::int32_t count = 0;
    try {
        count = harzel::checkKinCase(spouse_, entries).back().count;
    } catch (const harzel::CalculationError& error) {
        showCalculationError(this, error);
        return;
    }
    // The count as read ("$A" and " 010" are 10), so that the table shows
    // the number the division takes.
    kinModel->append({path_, std::to_string(count)});
    path_ = {};
    countBox->setText(QStringLiteral("1"));
    showPath();
    showSpouse();
    linkList->setFocus();
}

void TZEForm::deleteClick() {
    kinModel->remove(kinTable->currentIndex().row());
    showSpouse();
}

void TZEForm::hesaplaClick() {
    try {
        const harzel::Division division = harzel::divideDistantKindred(kinCase());
        MemoBuffer memo(*ResForm_.ResMemo);
        harzel::writeReport(division, memo);
        TaksimForm_.showDivision(division);
    } catch (const harzel::CalculationError& error) {
        showCalculationError(this, error);
        return;
    }
    bringToFront(ResForm_);
}

void TZEForm::showPath() {
    pathPhrase->setText(QString::fromStdString(harzel::kinPhrase(path_)));
    const auto kinClass = harzel::kinClassOf(path_);
    pathClass->setText(kinClass ? QString::fromStdString(harzel::kinClassText(*kinClass))
                                : QString());
    linkList->clear();
    for (harzel::KinLink link : harzel::linksThatMayFollow(path_)) {
        auto* item =
            new QListWidgetItem(QString::fromUtf8(harzel::infoOf(link).lastForm), linkList);
        item->setData(Qt::UserRole, static_cast<int>(link));
    }
    linkList->setCurrentRow(0);
    backButton->setEnabled(!path_.empty());
}

void TZEForm::showSpouse() {
    spouseBox->setText(spouseText(kinCase()));
}

harzel::KinCase TZEForm::kinCase() const {
    return {spouse_, kinModel->entries(),
            abuYusufButton->isChecked() ? harzel::KinMethod::abuYusuf
                                        : harzel::KinMethod::muhammad};
}
