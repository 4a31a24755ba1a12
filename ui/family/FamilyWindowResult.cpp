// SPDX-License-Identifier: GPL-3.0-or-later
// "Hesapla" in the family window: the family is read by the engine as its
// file would be, so that every refusal is the engine's, then divided by both
// laws, by the school chosen over the result; the result page shows the
// persons side by side, and the page of the family prints or is saved as PDF
// from it. What the law of an earlier date must be told is asked first. A
// family that waits on an heir not yet known (a child in the womb, a missing
// person) is held instead: what is paid now, what is kept back, each outcome.
#include "ErrorMessage.h"
#include "FamilyComparisonView.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyPageOutput.h"
#include "FamilyTreePicture.h"
#include "FamilyWindow.h"
#include "HeldFamilyView.h"
#include "LawQuestionsForm.h"
#include "harzel/Amounts.h"
#include "harzel/DeductionsNeedEstate.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The amounts as entered: an estate, then what is taken out of it.
std::optional<harzel::EstateFigures> figuresOf(const harzel::statute::FamilyDocument& document) {
    if (!document.estate) {
        return std::nullopt;
    }
    const auto read = [](const std::optional<std::string>& text) {
        return text ? harzel::readAmount(*text, harzel::AmountNotation::plain).kurus : 0;
    };
    return harzel::EstateFigures{read(document.estate), read(document.funeral),
                                 read(document.debts), read(document.bequest),
                                 document.heirsConsent};
}

} // namespace

QString TAileForm::compare() {
    QString problem;
    const std::optional<harzel::statute::FamilyDocument> read = readDocument(&problem);
    if (!read) {
        return problem;
    }
    if (const std::optional<std::string_view> refused = harzel::deductionsRefusal(
            read->estate.has_value(), {read->funeral.has_value(), read->debts.has_value(),
                                       read->bequest.has_value(), read->heirsConsent})) {
        return QString::fromUtf8(refused->data(), static_cast<qsizetype>(refused->size()));
    }
    if (harzel::family::hasUncertainHeir(read->tree)) {
        auto held = harzel::family::divideHeldFamily(read->tree, figuresOf(*read));
        if (!held) {
            return QString::fromStdString(held.refusal().message);
        }
        showHeld(std::move(held.value()), *read);
        return {};
    }
    auto compared = harzel::family::divideByBothLaws(read->tree, figuresOf(*read),
                                                     harzel::family::schoolOf(read->school));
    if (!compared) {
        return QString::fromStdString(compared.refusal().message);
    }
    held_.reset();
    if (heldView != nullptr) {
        heldView->hide();
    }
    comparisonView->show();
    comparison_ = std::move(compared.value());
    comparedTree_ = read->tree;
    comparedName_ = editor->deceasedName();
    comparisonView->showComparison(*comparison_, &comparedTree_);
    comparedPeople_ = read->people;
    if (comparedPeople_) {
        // Each person once, his part of every estate and his totals in his box.
        treePicture->setPeople(*comparedPeople_, &*comparison_);
    } else {
        // Each heir's box in the tree kept shows what he takes under both
        // laws; where the Code divides nothing, a dash stands for its share.
        std::map<std::string, QString> shares;
        for (const harzel::family::ComparedPerson& person : comparison_->persons) {
            shares[person.key] = QStringLiteral("H %1 · MK %2")
                                     .arg(QString::fromStdString(person.hanafi.text()),
                                          comparison_->statutoryRefusal
                                              ? QStringLiteral("—")
                                              : QString::fromStdString(person.statutory.text()));
        }
        treePicture->setTree(comparedTree_, comparedName_);
        treePicture->showShares(shares);
    }
    printButton->setEnabled(true);
    pdfButton->setEnabled(true);
    pages->setCurrentWidget(resultPage);
    return {};
}

void TAileForm::showHeld(harzel::family::HeldFamily held,
                         const harzel::statute::FamilyDocument& read) {
    if (heldView == nullptr) {
        heldView = new THeldFamilyView(resultPage);
        resultLayout->insertWidget(resultLayout->indexOf(comparisonView) + 1, heldView, 1);
        setTabOrder(comparisonView->schoolBox, heldView->text);
    }
    comparison_.reset();
    comparisonView->clear();
    // Held by Hanafi law and the Civil Code alone: no other school's table.
    comparisonView->hide();
    held_ = std::move(held);
    // The heir not yet known is held by the Hanafi rules alone.
    const harzel::School school = harzel::family::schoolOf(read.school).school;
    const std::string_view caption = harzel::schoolCaption(school);
    heldView->showHeld(
        *held_,
        school == harzel::School::hanafi
            ? QString()
            : QStringLiteral("Henüz bilinmeyen mirasçısı olan aile Hanefî mezhebine göre "
                             "bekletilir; seçilen %1 mezhebi bu taksime uygulanmaz.")
                  .arg(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))));
    heldView->show();
    comparedTree_ = read.tree;
    comparedName_ = editor->deceasedName();
    comparedPeople_ = read.people;
    if (comparedPeople_) {
        treePicture->setPeople(*comparedPeople_);
    } else {
        treePicture->setTree(comparedTree_, comparedName_);
    }
    printButton->setEnabled(true);
    pdfButton->setEnabled(true);
    pages->setCurrentWidget(resultPage);
}

void TAileForm::clearResult() {
    comparison_.reset();
    comparisonView->clear();
    held_.reset();
    if (heldView != nullptr) {
        heldView->clear();
        heldView->hide();
    }
    comparisonView->show();
    printButton->setEnabled(false);
    pdfButton->setEnabled(false);
}

harzel::statute::DocumentSchool TAileForm::chosenSchool() const {
    const harzel::SchoolChoice school = comparisonView->school();
    harzel::statute::DocumentSchool chosen;
    chosen.code = school.school == harzel::School::hanafi
                      ? std::string()
                      : std::string(harzel::schoolCode(school.school));
    chosen.classical = school.classical;
    return chosen;
}

void TAileForm::showSchool(const harzel::statute::DocumentSchool& school) {
    const QSignalBlocker quiet(comparisonView->schoolBox);
    comparisonView->setSchool(harzel::family::schoolOf(school));
}

void TAileForm::markUnsaved() {
    if (undoStack != nullptr && undoStack->isClean()) {
        undoStack->resetClean();
    }
}

bool TAileForm::answerLawQuestions() {
    QString problem;
    const std::optional<harzel::statute::FamilyDocument> read = readDocument(&problem);
    if (!read) {
        return true; // the division says why
    }
    std::vector<harzel::family::LawQuestion> questions =
        harzel::family::lawQuestions(read->tree, editor->deceasedName().toStdString());
    if (questions.empty()) {
        return true;
    }
    TLawQuestionsForm form(this, std::move(questions), editor->deceasedName());
    if (form.exec() != QDialog::Accepted) {
        return false;
    }
    const std::vector<harzel::family::LawAnswer> answers = form.answers();
    // Each answer is said of the person whose estate or birth it concerns.
    if (keptTree_) {
        harzel::family::applyLawAnswers(keptTree_->tree, answers);
    } else {
        harzel::statute::PeopleDocument answered = editor->typedPeople();
        harzel::family::applyLawAnswers(answered, answers);
        editor->setPeople(answered);
    }
    recordEdit();
    markUnsaved();
    return true;
}

void TAileForm::schoolChanged() {
    markUnsaved();
    // The result shown is the family's under the school now chosen, or none
    // when that school does not divide it.
    if (comparison_ && !calculate()) {
        clearResult();
    }
}

bool TAileForm::calculate() {
    if (!answerLawQuestions()) {
        return false;
    }
    const QString problem = compare();
    if (!problem.isEmpty()) {
        showMessage(this, QMessageBox::Warning, problem + QLatin1Char('.'));
        return false;
    }
    return true;
}

void TAileForm::hesaplaClick() {
    calculate();
}

void TAileForm::familyChanged() {
    recordEdit();
    if (comparison_ || held_) {
        clearResult();
    }
    // The drawing follows the family whenever the engine reads it.
    QString problem;
    if (const auto read = readDocument(&problem)) {
        if (read->people) {
            treePicture->setPeople(*read->people);
        } else {
            treePicture->setTree(read->tree, editor->deceasedName());
        }
    }
}

void TAileForm::printClick() {
    if (held_) {
        printHeldFamily(this, comparedTree_, *held_, comparedName_,
                        comparedPeople_ ? &*comparedPeople_ : nullptr);
    } else if (comparison_) {
        printFamily(this, comparedTree_, *comparison_, comparedName_,
                    comparedPeople_ ? &*comparedPeople_ : nullptr);
    }
}

std::optional<SaveProblem> TAileForm::savePagePdf(const QString& path) const {
    if (held_) {
        return saveHeldFamilyPdf(path, comparedTree_, *held_, comparedName_,
                                 comparedPeople_ ? &*comparedPeople_ : nullptr);
    }
    if (!comparison_) {
        return SaveProblem{false, QString()};
    }
    return saveFamilyPdf(path, comparedTree_, *comparison_, comparedName_,
                         comparedPeople_ ? &*comparedPeople_ : nullptr);
}

void TAileForm::pdfClick() {
    if (held_) {
        saveHeldFamilyPdfAs(this, comparedTree_, *held_, comparedName_,
                            comparedPeople_ ? &*comparedPeople_ : nullptr);
    } else if (comparison_) {
        saveFamilyPdfAs(this, comparedTree_, *comparison_, comparedName_,
                        comparedPeople_ ? &*comparedPeople_ : nullptr);
    }
}
