// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyWindow.h"

#include "Controls.h"
#include "ErrorMessage.h"
#include "FamilyComparisonView.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyTreePicture.h"
#include "KeyboardUse.h"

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
using harzel::statute::PeopleDocument;

namespace {

// What F1 shows: the window in a few lines, and its keys.
constexpr const char* familyHelp =
    "<p><b>Aile</b> penceresinde mirasbırakanın ailesi bir kez girilir; pay hem İslâm miras "
    "hukukuna (Hanefî) hem Türk Medenî Kanunu'na göre hesaplanır.</p>"
    "<ol><li><b>Mûris</b>: adı, cinsiyeti ve vefat tarihi (gg.aa.yyyy); <b>Taksim tarihi</b>: "
    "terikenin paylaşıldığı gün (boşsa bugün).</li>"
    "<li><b>Kişiler</b>: ailenin her kişisi bir kez, mirasbırakana yakınlığıyla. Bir kişiyi "
    "işaretleyip ona eş, çocuk, ana/baba ya da kardeş ekleyin; adını, cinsiyetini, doğum ve ölüm "
    "tarihini ve durumunu (mirastan yoksun, mirasçılıktan çıkarılmış) yanda girin. "
    "Mirasbırakandan sonra, taksimden önce ölen vârisin yalnız ölüm tarihini girin; kendi eşini ve "
    "çocuklarını da ona ekleyin: payı onlara ve ailedeki öteki mirasçılarına geçer.</li>"
    "<li><b>Terike</b> ve ondan düşülenler: teçhiz ve tekfin, borçlar, vasiyet.</li>"
    "<li><b>Hesapla</b>: iki kanuna göre paylar yan yana; sayfası yazdırılır ya da PDF olarak "
    "kaydedilir.</li></ol>"
    "<p><b>Tuşlar</b>: Ctrl+E eş, Insert çocuk, Ctrl+B ana/baba, Ctrl+K kardeş ekler, Delete "
    "kişiyi çıkarır, Enter bir sonraki kutuya geçer; "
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
    std::optional<SaveProblem> failure;
    if (keptTree_) {
        const std::optional<FamilyDocument> saved = document(&problem);
        if (!saved) {
            return problem;
        }
        failure = writeFamilyFile(path, *saved, allowed);
    } else {
        // Only what the engine opens again is written.
        const std::optional<PeopleDocument> saved = readPeople(&problem, true);
        if (!saved) {
            return problem;
        }
        failure = writePeopleFile(path, *saved, allowed);
    }
    if (failure) {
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
