// SPDX-License-Identifier: GPL-3.0-or-later
// "Hesapla" in the family window: the family is read by the engine as its
// file would be, so that every refusal is the engine's, then divided by both
// laws, by the school chosen over the result; the result page shows the
// persons side by side, and the page of the family prints or is saved as PDF
// from it. What the law of an earlier date must be told is asked first.
#include "ErrorMessage.h"
#include "FamilyComparisonView.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyPageOutput.h"
#include "FamilyTreePicture.h"
#include "FamilyWindow.h"
#include "LawQuestionsForm.h"
#include "harzel/Amounts.h"
#include "harzel/DeductionsNeedEstate.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUndoStack>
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

std::optional<harzel::statute::FamilyDocument> TAileForm::readDocument(QString* problem) const {
    const std::optional<harzel::statute::FamilyDocument> typed = document(problem);
    if (!typed) {
        return std::nullopt;
    }
    const auto value =
        treeValueOfJson(QByteArray::fromStdString(harzel::statute::familyDocumentJson(*typed)));
    auto read = harzel::statute::readFamilyDocument(*value);
    if (!read) {
        *problem = QString::fromStdString(read.refusal().message);
        return std::nullopt;
    }
    return std::move(read.value());
}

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
    auto compared = harzel::family::divideByBothLaws(read->tree, figuresOf(*read),
                                                     harzel::family::schoolOf(read->school));
    if (!compared) {
        return QString::fromStdString(compared.refusal().message);
    }
    comparison_ = std::move(compared.value());
    comparedTree_ = read->tree;
    comparedName_ = editor->deceasedName();
    comparisonView->showComparison(*comparison_, &comparedTree_);
    // Each heir's box in the drawing shows what he takes under both laws;
    // where the Code divides nothing, a dash stands for its share.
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
    printButton->setEnabled(true);
    pdfButton->setEnabled(true);
    pages->setCurrentWidget(resultPage);
    return {};
}

void TAileForm::addLawAndSchool(harzel::statute::FamilyDocument& document) const {
    harzel::family::applyLawAnswers(document.tree, lawAnswers_);
    const harzel::SchoolChoice school = comparisonView->school();
    document.school.code = school.school == harzel::School::hanafi
                               ? std::string()
                               : std::string(harzel::schoolCode(school.school));
    document.school.classical = school.classical;
}

void TAileForm::showLawAndSchool(const harzel::statute::FamilyDocument& document) {
    // The deceased's own answers, which the editor's persons do not keep.
    lawAnswers_ = harzel::family::lawAnswersOf(document.tree);
    const QSignalBlocker quiet(comparisonView->schoolBox);
    comparisonView->setSchool(harzel::family::schoolOf(document.school));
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
    for (const harzel::family::LawAnswer& answer : answers) {
        const auto same = std::find_if(lawAnswers_.begin(), lawAnswers_.end(), [&](const auto& a) {
            return a.kind == answer.kind && a.deceasedKey == answer.deceasedKey &&
                   a.personKey == answer.personKey;
        });
        if (same != lawAnswers_.end()) {
            *same = answer;
        } else {
            lawAnswers_.push_back(answer);
        }
    }
    // The persons' answers (a child's paternity, a later deceased's own
    // family) go into the editor's tree; the deceased's stay in lawAnswers_.
    harzel::statute::FamilyTree answered = read->tree;
    harzel::family::applyLawAnswers(answered, answers);
    editor->setFamily(answered);
    recordEdit();
    markUnsaved();
    return true;
}

void TAileForm::schoolChanged() {
    markUnsaved();
    // The result shown is the family's under the school now chosen, or none
    // when that school does not divide it.
    if (comparison_ && !calculate()) {
        comparison_.reset();
        comparisonView->clear();
        printButton->setEnabled(false);
        pdfButton->setEnabled(false);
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
    if (comparison_) {
        comparison_.reset();
        comparisonView->clear();
        printButton->setEnabled(false);
        pdfButton->setEnabled(false);
    }
    // The drawing follows the family whenever the engine reads it.
    QString problem;
    if (const auto read = readDocument(&problem)) {
        treePicture->setTree(read->tree, editor->deceasedName());
    }
}

void TAileForm::printClick() {
    if (comparison_) {
        printFamily(this, comparedTree_, *comparison_, comparedName_);
    }
}

std::optional<SaveProblem> TAileForm::savePagePdf(const QString& path) const {
    if (!comparison_) {
        return SaveProblem{false, QString()};
    }
    return saveFamilyPdf(path, comparedTree_, *comparison_, comparedName_);
}

void TAileForm::pdfClick() {
    if (comparison_) {
        saveFamilyPdfAs(this, comparedTree_, *comparison_, comparedName_);
    }
}
