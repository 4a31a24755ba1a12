// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessionFlow.h"

#include "Controls.h"
#include "DivisionWindow.h"
#include "EntryWindow.h"
#include "ErrorMessage.h"
#include "MunasahaWindow.h"
#include "ResultWindow.h"
#include "SamePersonPanel.h"
#include "harzel/HeirClasses.h"
#include "harzel/SuccessionTexts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Where the panel stands in the entry window: under its pages.
constexpr int panelPlace = 2;

QWidget* frontWindow(QWidget& fallback) {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : &fallback;
}

void showRefusal(QWidget& parent, const harzel::SuccessionRefusal& refusal) {
    showMessage(frontWindow(parent), QMessageBox::Warning,
                QString::fromStdString(refusal.message) + QLatin1Char('.'));
}

} // namespace

SuccessionFlow::SuccessionFlow(harzel::CalculationState& state, TForm1& form1, TResForm& resForm,
                               TMunasahaForm& munasahaForm, TTaksimForm& taksimForm)
    : state_(state), form1_(form1), munasahaForm_(munasahaForm), taksimForm_(taksimForm) {
    panel_ = std::make_unique<SamePersonPanel>(nullptr);
    form1.takeSettledHousehold = [this] { return householdSettled(); };
    for (int heir = 0; heir < harzel::heirClassCount; ++heir) {
        connect(form1.entryBox(heir), &QLineEdit::textChanged, this, &SuccessionFlow::countsTyped);
    }
    connect(&form1, &TForm1::caseCleared, this, &SuccessionFlow::caseCleared);
    connect(resForm.nextDeathButton, &QPushButton::clicked, this, &SuccessionFlow::nextDeathClick);
    connect(munasahaForm.nextDeathButton, &QPushButton::clicked, this,
            &SuccessionFlow::nextDeathClick);
    connect(munasahaForm.undoButton, &QPushButton::clicked, this, &SuccessionFlow::undoLastDeath);
    connect(munasahaForm.taksimButton, &QPushButton::clicked, this, &SuccessionFlow::taksimClick);
    connect(panel_->cancelButton, &QPushButton::clicked, this, &SuccessionFlow::cancelEntry);
    connect(&SonraOlenForm, &QDialog::finished, this, &SuccessionFlow::deceasedAnswered);
    connect(&SameResiduaryForm, &QDialog::finished, this, &SuccessionFlow::residuaryAnswered);
}

SuccessionFlow::~SuccessionFlow() = default;

void SuccessionFlow::nextDeathClick() {
    if (!chain_.started()) {
        if (!firstDivided_) {
            showMessage(frontWindow(form1_), QMessageBox::Information,
                        QString::fromUtf8(
                            harzel::successionText::noProblems.data(),
                            static_cast<qsizetype>(harzel::successionText::noProblems.size())) +
                            QLatin1Char('.'));
            return;
        }
        if (const auto refusal = chain_.start(firstCounts_, firstAsabeClass_)) {
            showRefusal(form1_, *refusal);
            return;
        }
    }
    QStringList labels;
    const std::vector<int> persons = chain_.nextDeceasedChoices();
    for (const int person : persons) {
        labels << QString::fromStdString(harzel::personLabel(chain_.result(), person));
    }
    SonraOlenForm.ask(labels, persons);
}

void SuccessionFlow::deceasedAnswered(int result) {
    const int person = SonraOlenForm.chosenPerson();
    if (result == QDialog::Accepted && person >= 0) {
        pickDeceased(person);
    }
}

void SuccessionFlow::pickDeceased(int person) {
    chain_.pickNextDeceased(person);
    panel_->begin(chain_);
    // His household starts empty.
    for (int heir = 0; heir < harzel::heirClassCount; ++heir) {
        form1_.entryBox(heir)->setText(QStringLiteral("0"));
    }
    showPanel();
    form1_.PageControl1->setCurrentIndex(0);
    bringToFront(form1_);
    // The first box of the page shown, as after "Yeni hesap".
    form1_.Editz->setFocus();
}

bool SuccessionFlow::entering() const {
    return chain_.nextDeceased().has_value();
}

void SuccessionFlow::cancelEntry() {
    chain_.forgetNextDeceased();
    hidePanel();
    showFirstHousehold();
}

void SuccessionFlow::undoLastDeath() {
    chain_.undoLastDeath();
    hidePanel();
    showChain();
}

void SuccessionFlow::taksimClick() {
    if (!chain_.started()) {
        return;
    }
    taksimForm_.showSuccession(chain_.result());
    taksimForm_.bringUp();
}

bool SuccessionFlow::householdSettled() {
    const SuccessionChain::Counts counts = SuccessionChain::countsOf(state_);
    const int asabeClass = SuccessionChain::asabeClassOf(state_);
    if (!entering()) {
        // The first deceased's household divided again keeps his chain.
        if (firstDivided_ && counts == firstCounts_ && asabeClass == firstAsabeClass_) {
            return false;
        }
        // A new first deceased: the chain of the one before is gone.
        firstCounts_ = counts;
        firstAsabeClass_ = asabeClass;
        firstDivided_ = true;
        chain_.clear();
        munasahaForm_.clearTable();
        return false;
    }
    std::vector<SamePerson> same = panel_->samePersons();
    // A distant residuary may be a person already known: that is asked before
    // the death is added (a count the table cannot take is refused at once).
    const int residuaries = counts[harzel::asabeLine];
    if (asabeClass > 0 && residuaries > 0 && residuaries <= harzel::mostPersonsOnLine &&
        !chain_.residuaryChoices(asabeClass).empty()) {
        pending_ = PendingDeath{counts, asabeClass, std::move(same)};
        SameResiduaryForm.ask(chain_, asabeClass, residuaries);
        return true;
    }
    addDeath(counts, asabeClass, same);
    return true;
}

void SuccessionFlow::residuaryAnswered(int result) {
    if (!pending_) {
        return;
    }
    PendingDeath death = std::move(*pending_);
    pending_.reset();
    // Given up, the household stays typed as it was.
    if (result != QDialog::Accepted) {
        return;
    }
    const std::vector<SamePerson> residuaries = SameResiduaryForm.samePersons();
    death.same.insert(death.same.end(), residuaries.begin(), residuaries.end());
    addDeath(death.counts, death.asabeClass, death.same);
}

void SuccessionFlow::addDeath(const SuccessionChain::Counts& counts, int asabeClass,
                              const std::vector<SamePerson>& same) {
    if (const auto refusal = chain_.addDeath(counts, asabeClass, same)) {
        showRefusal(form1_, *refusal);
        return;
    }
    hidePanel();
    showFirstHousehold();
    showChain();
}

void SuccessionFlow::showFirstHousehold() {
    for (int heir = 0; heir < harzel::heirClassCount; ++heir) {
        form1_.entryBox(heir)->setText(
            QString::number(firstCounts_[static_cast<std::size_t>(heir)]));
    }
}

void SuccessionFlow::countsTyped() {
    if (!entering()) {
        return;
    }
    SuccessionChain::Counts counts{};
    for (int heir = 0; heir < harzel::heirClassCount; ++heir) {
        bool read = false;
        const int count = form1_.entryBox(heir)->text().trimmed().toInt(&read);
        counts[static_cast<std::size_t>(heir)] = read && count > 0 ? count : 0;
    }
    panel_->showCounts(chain_, counts);
    orderTabs();
}

void SuccessionFlow::caseCleared() {
    chain_.clear();
    firstDivided_ = false;
    hidePanel();
    munasahaForm_.clearTable();
}

void SuccessionFlow::showPanel() {
    if (auto* layout = qobject_cast<QVBoxLayout*>(form1_.layout());
        layout != nullptr && panel_->parentWidget() != &form1_) {
        sizeBeforePanel_ = form1_.size();
        layout->insertWidget(panelPlace, panel_.get());
    }
    panel_->show();
    orderTabs();
}

void SuccessionFlow::orderTabs() {
    if (panel_->parentWidget() != &form1_) {
        return;
    }
    std::vector<QWidget*> order{form1_.Editak};
    const std::vector<QWidget*> panel = panel_->tabOrder();
    order.insert(order.end(), panel.begin(), panel.end());
    order.insert(order.end(), {form1_.BitBtn1, form1_.distantKindredButton, form1_.newCaseButton});
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void SuccessionFlow::hidePanel() {
    panel_->hide();
    if (panel_->parentWidget() == &form1_) {
        form1_.layout()->removeWidget(panel_.get());
        panel_->setParent(nullptr);
        // The window grew to hold the panel; without it, it takes back the
        // size it had.
        form1_.layout()->activate();
        form1_.resize(sizeBeforePanel_);
    }
}

void SuccessionFlow::showChain() {
    if (!chain_.started()) {
        return;
    }
    munasahaForm_.showTable(chain_.result());
    // A division shown of the deaths before follows the table.
    if (taksimForm_.showsSuccession()) {
        taksimForm_.showSuccession(chain_.result());
    }
    bringToFront(munasahaForm_);
}
