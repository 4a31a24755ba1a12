// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyWindow.h"

#include "Controls.h"
#include "ErrorMessage.h"
#include "FamilyComparisonView.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyTreePicture.h"
#include "KeyboardUse.h"
#include "harzel/Amounts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QUndoStack>

using harzel::statute::FamilyDocument;

namespace {

constexpr std::array amountFields = {harzel::AmountField::estate, harzel::AmountField::funeral,
                                     harzel::AmountField::debts, harzel::AmountField::bequest};
constexpr std::array amountMembers = {&FamilyDocument::estate, &FamilyDocument::funeral,
                                      &FamilyDocument::debts, &FamilyDocument::bequest};

// An amount as the file keeps it, as a script writes it: "1250000.50".
std::string plainAmount(harzel::Kurus kurus) {
    const std::string cents = std::to_string(kurus % 100);
    return std::to_string(kurus / 100) + "." + (cents.size() == 1 ? "0" : "") + cents;
}

// What F1 shows: the window in a few lines, and its keys.
constexpr const char* familyHelp =
    "<p><b>Aile</b> penceresinde mirasbırakanın ailesi bir kez girilir; pay hem İslâm miras "
    "hukukuna (Hanefî) hem Türk Medenî Kanunu'na göre hesaplanır.</p>"
    "<ol><li><b>Mûris</b>: adı, cinsiyeti ve vefat tarihi (gg.aa.yyyy).</li>"
    "<li><b>Aile ağacı</b>: bir yeri ya da kişiyi işaretleyip çocuk, kardeş, ana/baba veya eş "
    "ekleyin; kişinin adını, cinsiyetini, ölüm anında sağ olup olmadığını ve durumunu (mirastan "
    "yoksun, mirasçılıktan çıkarılmış) yanda girin. Paylaşımdan önce ölen vârisin ailesi "
    "\"Paylaşımdan önce öldü...\" ile girilir.</li>"
    "<li><b>Terike</b> ve ondan düşülenler: teçhiz ve tekfin, borçlar, vasiyet.</li>"
    "<li><b>Hesapla</b>: iki kanuna göre paylar yan yana; sayfası yazdırılır ya da PDF olarak "
    "kaydedilir.</li></ol>"
    "<p><b>Tuşlar</b>: Insert çocuk, Ctrl+K kardeş, Ctrl+B ana/baba, Ctrl+E eş ekler, Ctrl+L "
    "sonraki ölümü açar, Delete kişiyi siler, Enter bir sonraki kutuya geçer; "
    "Ctrl+Z geri alır, Ctrl+Shift+Z yineler; Ctrl+N yeni aile, Ctrl+O aç, Ctrl+S kaydet; Alt ile "
    "altı çizili harf o düğmeye basar. Escape yalnız açılan pencereyi kapatır, aileyi "
    "kapatmaz.</p>";

} // namespace

TAileForm::TAileForm() {
    createControls();
    connectControls();
    createUndo();
    pressButtonsWithEnter(*this);
    // Escape closes a dialog of this window, never the window with its family.
    helpOnF1(*this, QStringLiteral("Aile penceresi"), QString::fromUtf8(familyHelp));
    showTitle();
    // The first key typed goes to the deceased's name.
    editor->deceasedEdit->setFocus(Qt::OtherFocusReason);
}

TAileForm::~TAileForm() {
    disconnect(focusFollowed_);
}

void TAileForm::connectControls() {
    connect(newButton, &QPushButton::clicked, this, &TAileForm::newFamily);
    connect(new QShortcut(QKeySequence::New, this), &QShortcut::activated, this,
            &TAileForm::newFamily);
    connect(openButton, &QPushButton::clicked, this, &TAileForm::openClick);
    connect(saveButton, &QPushButton::clicked, this, &TAileForm::saveClick);
    connect(saveAsButton, &QPushButton::clicked, this, &TAileForm::saveAsClick);
    connect(hesaplaButton, &QPushButton::clicked, this, &TAileForm::hesaplaClick);
    connect(comparisonView->schoolBox, &QComboBox::currentIndexChanged, this,
            &TAileForm::schoolChanged);
    connect(gedcomButton, &QPushButton::clicked, this, &TAileForm::gedcomClick);
    connect(reviewButton, &QPushButton::clicked, this, &TAileForm::showGedcomReport);
    connect(printButton, &QPushButton::clicked, this, &TAileForm::printClick);
    connect(pdfButton, &QPushButton::clicked, this, &TAileForm::pdfClick);
    connect(editor, &FamilyEditor::changed, this, &TAileForm::familyChanged);
    connect(consentCheck, &QCheckBox::toggled, this, &TAileForm::familyChanged);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this,
            &TAileForm::openClick);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &TAileForm::saveClick);
    // The drawing's zoom, from anywhere in the window.
    const std::pair<QKeySequence, void (FamilyTreePicture::*)()> zooms[] = {
        {QKeySequence::ZoomIn, &FamilyTreePicture::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &FamilyTreePicture::zoomIn},
        {QKeySequence::ZoomOut, &FamilyTreePicture::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &FamilyTreePicture::resetZoom},
    };
    for (const auto& [keys, zoom] : zooms) {
        connect(new QShortcut(keys, this), &QShortcut::activated, treePicture, zoom);
    }
    // Enter in an amount goes on to the next box, as a form is filled in.
    for (QLineEdit* edit : amountEdits()) {
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        connect(edit, &QLineEdit::textChanged, this, &TAileForm::familyChanged);
    }
}

void TAileForm::bringUp() {
    bringToFront(*this);
}

std::optional<FamilyDocument> TAileForm::document(QString* problem) const {
    FamilyDocument document;
    const auto tree = editor->family();
    if (!tree) {
        *problem = editor->dateProblem();
        return std::nullopt;
    }
    document.tree = *tree;
    if (const QString name = editor->deceasedName(); !name.isEmpty()) {
        document.deceasedName = name.toStdString();
    }
    for (std::size_t i = 0; i < amountFields.size(); ++i) {
        const std::string typed = amountEdits()[i]->text().trimmed().toStdString();
        if (typed.empty()) {
            continue;
        }
        const harzel::AmountReading reading =
            harzel::readAmount(typed, harzel::AmountNotation::typed);
        if (!reading.ok()) {
            *problem = QString::fromStdString(
                harzel::amountRefusal(amountFields[i], reading.problem, typed));
            return std::nullopt;
        }
        document.*amountMembers[i] = plainAmount(reading.kurus);
    }
    document.heirsConsent = consentCheck->isChecked();
    addLawAndSchool(document);
    return document;
}

void TAileForm::showDocument(const FamilyDocument& document) {
    editor->setFamily(document.tree);
    editor->setDeceasedName(QString::fromStdString(document.deceasedName.value_or("")));
    for (std::size_t i = 0; i < amountFields.size(); ++i) {
        const auto& amount = document.*amountMembers[i];
        QString shown;
        if (amount) {
            const harzel::AmountReading reading =
                harzel::readAmount(*amount, harzel::AmountNotation::plain);
            shown = reading.ok() ? QString::fromStdString(harzel::liraText(reading.kurus))
                                 : QString::fromStdString(*amount);
        }
        amountEdits()[i]->setText(shown);
    }
    consentCheck->setChecked(document.heirsConsent);
    showLawAndSchool(document);
    pages->setCurrentIndex(0);
    gedcomReport_.clear();
    reviewButton->setEnabled(false);
    forgetEdits();
}

QString TAileForm::readFile(const QString& path) {
    auto opened = readFamilyFile(path);
    if (auto* problem = std::get_if<QString>(&opened)) {
        return *problem;
    }
    const FamilyDocument& document = std::get<FamilyDocument>(opened);
    showDocument(document);
    filePath_ = path;
    showTitle();
    return {};
}

bool TAileForm::openFile(const QString& path) {
    const QString problem = readFile(path);
    if (!problem.isEmpty()) {
        showMessage(this, QMessageBox::Critical, problem + QLatin1Char('.'));
        return false;
    }
    return true;
}

QString TAileForm::writeFile(const QString& path, const SaveCaution& allowed) {
    QString problem;
    const std::optional<FamilyDocument> saved = document(&problem);
    if (!saved) {
        return problem;
    }
    if (const auto failure = writeFamilyFile(path, *saved, allowed)) {
        return QLatin1Char('\'') + QFileInfo(path).fileName() + QStringLiteral("' kaydedilemedi") +
               (failure->reason.isEmpty() ? QString() : QStringLiteral(": ") + failure->reason);
    }
    filePath_ = path;
    undoStack->setClean();
    showTitle();
    return {};
}

bool TAileForm::saveFile(const QString& path) {
    const SaveCaution caution = saveCaution(path);
    if (const QString question = saveQuestion(path, caution);
        !question.isEmpty() && !askYesOrNo(this, question)) {
        return false;
    }
    const QString problem = writeFile(path, caution);
    if (!problem.isEmpty()) {
        showMessage(this, QMessageBox::Critical, problem + QLatin1Char('.'));
        return false;
    }
    return true;
}

void TAileForm::openClick() {
    if (!maySetAside()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Aile dosyasını aç"),
                                                      QFileInfo(filePath_).path(),
                                                      QString::fromUtf8(familyFileFilter));
    if (!path.isEmpty()) {
        openFile(path);
    }
}

void TAileForm::saveClick() {
    if (filePath_.isEmpty()) {
        saveAsClick();
    } else {
        saveFile(filePath_);
    }
}

void TAileForm::saveAsClick() {
    QFileDialog dialog(this, QStringLiteral("Aileyi kaydet"), filePath_,
                       QString::fromUtf8(familyFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(familyFileSuffix));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        saveFile(dialog.selectedFiles().front());
    }
}

void TAileForm::showTitle() {
    // "[*]" is where the mark of unsaved changes goes.
    const QString title = QStringLiteral("Aile");
    setWindowTitle((filePath_.isEmpty()
                        ? title
                        : title + QStringLiteral(" — ") + QFileInfo(filePath_).fileName()) +
                   QStringLiteral("[*]"));
}
