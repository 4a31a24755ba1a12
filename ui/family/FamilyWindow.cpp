// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyWindow.h"

#include "Controls.h"
#include "ErrorMessage.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyTreePicture.h"
#include "KeyboardUse.h"
#include "PeopleModel.h"
#include "harzel/Amounts.h"
#include "harzel/FamilyReading.h"
#include "harzel/TreePeople.h"

#include <QCheckBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabWidget>
#include <QUndoStack>

using harzel::statute::FamilyDocument;
using harzel::statute::PeopleDocument;

namespace {

constexpr std::array amountFields = {harzel::AmountField::estate, harzel::AmountField::funeral,
                                     harzel::AmountField::debts, harzel::AmountField::bequest};
constexpr std::array amountMembers = {&FamilyDocument::estate, &FamilyDocument::funeral,
                                      &FamilyDocument::debts, &FamilyDocument::bequest};
constexpr std::array peopleAmounts = {&PeopleDocument::estate, &PeopleDocument::funeral,
                                      &PeopleDocument::debts, &PeopleDocument::bequest};

// An amount as the file keeps it, as a script writes it: "1250000.50".
std::string plainAmount(harzel::Kurus kurus) {
    const std::string cents = std::to_string(kurus % 100);
    return std::to_string(kurus / 100) + "." + (cents.size() == 1 ? "0" : "") + cents;
}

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

namespace {

// The amounts of the boxes as the file keeps them, or the refusal of the
// first that does not read.
std::optional<std::array<std::optional<std::string>, 4>>
typedAmounts(const std::array<QLineEdit*, 4>& edits, QString* problem) {
    std::array<std::optional<std::string>, 4> amounts;
    for (std::size_t i = 0; i < amountFields.size(); ++i) {
        const std::string typed = edits[i]->text().trimmed().toStdString();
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
        amounts[i] = plainAmount(reading.kurus);
    }
    return amounts;
}

// A refusal of the reader that names a person by his place in the file
// ("persons[3].died ...") names him by his name too.
QString namedRefusal(const std::string& message, const PeopleDocument& document) {
    QString text = QString::fromStdString(message);
    static const QRegularExpression at(QStringLiteral("persons\\[(\\d+)\\]"));
    const QRegularExpressionMatch match = at.match(text);
    if (!match.hasMatch()) {
        return text;
    }
    const std::size_t row = match.captured(1).toULongLong();
    if (row >= document.people.persons.size()) {
        return text;
    }
    const harzel::statute::PersonRecord& person = document.people.persons[row];
    const QString name =
        person.name.empty()
            ? QStringLiteral("Adsız kişi (%1)").arg(QString::fromStdString(person.id))
            : QString::fromStdString(person.name);
    return name + QStringLiteral(": ") + text;
}

// The tree of a later death gone from every person: what the unions hold
// of a tree that has them.
void withoutLaterDeaths(harzel::statute::FamilyTree& tree) {
    const auto person = [](auto& self, harzel::statute::Person& p) -> void {
        p.laterDeath.clear();
        for (harzel::statute::Person& child : p.children) {
            self(self, child);
        }
    };
    for (harzel::statute::Spouse& spouse : tree.spouses) {
        spouse.laterDeath.clear();
    }
    for (auto* list : {&tree.children, &tree.siblings, &tree.grandparents.paternalChildren,
                       &tree.grandparents.maternalChildren}) {
        for (harzel::statute::Person& p : *list) {
            person(person, p);
        }
    }
    for (auto* one :
         {&tree.father, &tree.mother, &tree.grandparents.paternalGrandfather,
          &tree.grandparents.paternalGrandmother, &tree.grandparents.maternalGrandfather,
          &tree.grandparents.maternalGrandmother}) {
        if (*one) {
            person(person, **one);
        }
    }
}

// The persons of a tree as a document, the deceased with his name and his
// date of death; nothing when the unions cannot hold the tree.
std::optional<PeopleDocument> peopleOfTree(const FamilyDocument& document) {
    const std::optional<harzel::statute::TreePeople> converted =
        harzel::statute::treeToPeople(document.tree);
    if (!converted) {
        return std::nullopt;
    }
    PeopleDocument people;
    people.people = converted->people;
    people.deceased = converted->deceased;
    // What the conversion keeps of the tree's own shape and says nothing:
    // a union of one partner without children, of none with one child.
    auto& unions = people.people.unions;
    unions.erase(std::remove_if(unions.begin(), unions.end(),
                                [](const harzel::statute::FamilyUnion& u) {
                                    return u.partners.size() + u.children.size() < 2;
                                }),
                 unions.end());
    for (harzel::statute::PersonRecord& person : people.people.persons) {
        if (person.id != people.deceased) {
            continue;
        }
        if (document.deceasedName) {
            person.name = *document.deceasedName;
        }
        if (converted->died) {
            const harzel::statute::DeathDate& date = *converted->died;
            harzel::statute::FamilyDate died;
            died.earliest = date;
            died.latest = date;
            died.text = QDate(date.year, date.month, date.day)
                            .toString(QStringLiteral("yyyy-MM-dd"))
                            .toStdString();
            person.died = died;
        }
    }
    return people;
}

} // namespace

std::optional<PeopleDocument> TAileForm::people(QString* problem) const {
    std::optional<PeopleDocument> typed = editor->people(problem);
    if (!typed) {
        return std::nullopt;
    }
    const auto amounts = typedAmounts(amountEdits(), problem);
    if (!amounts) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < amounts->size(); ++i) {
        typed.value().*peopleAmounts[i] = (*amounts)[i];
    }
    typed->heirsConsent = consentCheck->isChecked();
    return typed;
}

std::optional<PeopleDocument> TAileForm::readPeople(QString* problem, bool asSaved) const {
    std::optional<PeopleDocument> typed = people(problem);
    if (!typed) {
        return std::nullopt;
    }
    // The very text the file would hold, read as opening reads it.
    const auto value =
        treeValueOfJson(QByteArray::fromStdString(harzel::statute::peopleDocumentJson(*typed)));
    const auto read = harzel::statute::readPeopleDocument(*value);
    if (!read) {
        *problem = namedRefusal(read.refusal().message, *typed);
        return std::nullopt;
    }
    const auto tree = asSaved ? harzel::statute::deceasedTree(read->people, read->deceased,
                                                              harzel::statute::divisionDate(*read))
                              : treeAroundDeceased(*read);
    if (!tree) {
        *problem = namedRefusal(tree.refusal().message, *typed);
        return std::nullopt;
    }
    return typed;
}

std::optional<FamilyDocument> TAileForm::document(QString* problem) const {
    FamilyDocument document;
    if (keptTree_) {
        // As it was read, with the amounts of the boxes.
        document.tree = keptTree_->tree;
        document.deceasedName = keptTree_->deceasedName;
        const auto amounts = typedAmounts(amountEdits(), problem);
        if (!amounts) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < amounts->size(); ++i) {
            document.*amountMembers[i] = (*amounts)[i];
        }
        document.heirsConsent = consentCheck->isChecked();
        return document;
    }
    std::optional<PeopleDocument> read = readPeople(problem, false);
    if (!read) {
        return std::nullopt;
    }
    auto tree = treeAroundDeceased(*read);
    document.tree = std::move(tree.value());
    if (const QString name = editor->deceasedName(); !name.isEmpty()) {
        document.deceasedName = name.toStdString();
    }
    for (std::size_t i = 0; i < amountMembers.size(); ++i) {
        document.*amountMembers[i] = read.value().*peopleAmounts[i];
    }
    document.heirsConsent = read->heirsConsent;
    document.people = std::move(read);
    return document;
}

std::optional<FamilyDocument> TAileForm::readDocument(QString* problem) const {
    std::optional<FamilyDocument> typed = document(problem);
    if (!typed || !keptTree_) {
        return typed;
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

void TAileForm::showPeople(const PeopleDocument& document) {
    PeopleDocument persons = document;
    for (std::size_t i = 0; i < amountFields.size(); ++i) {
        const auto& amount = document.*peopleAmounts[i];
        QString shown;
        if (amount) {
            const harzel::AmountReading reading =
                harzel::readAmount(*amount, harzel::AmountNotation::plain);
            shown = reading.ok() ? QString::fromStdString(harzel::liraText(reading.kurus))
                                 : QString::fromStdString(*amount);
        }
        amountEdits()[i]->setText(shown);
        // The amounts are the boxes'; the editor holds the persons.
        persons.*peopleAmounts[i] = std::nullopt;
    }
    consentCheck->setChecked(document.heirsConsent);
    persons.heirsConsent = false;
    keptTree_.reset();
    editor->setPeople(persons);
    editor->setReadOnly(false);
    pages->setCurrentIndex(0);
    gedcomReport_.clear();
    reviewButton->setEnabled(false);
    forgetEdits();
    familyChanged();
    forgetEdits();
}

void TAileForm::showDocument(const FamilyDocument& document) {
    if (document.people) {
        showPeople(*document.people);
        return;
    }
    PeopleDocument persons;
    // A tree made elsewhere (a GEDCOM import) is read as its file would be,
    // which gives every person his place.
    FamilyDocument read = document;
    if (const auto value = treeValueOfJson(
            QByteArray::fromStdString(harzel::statute::familyTreeJson(document.tree)))) {
        if (auto tree = harzel::statute::readFamilyTree(*value)) {
            read.tree = std::move(tree.value());
        }
    }
    std::optional<PeopleDocument> converted = peopleOfTree(read);
    const bool kept = !converted;
    if (kept) {
        // Shown as far as the unions hold it: the tree without its later
        // deaths' own families, which stay in the tree kept.
        FamilyDocument shown = read;
        withoutLaterDeaths(shown.tree);
        converted = peopleOfTree(shown);
    }
    if (converted) {
        persons = std::move(*converted);
    } else {
        // Not even that: the deceased alone stands for the tree kept.
        harzel::statute::PersonRecord deceased;
        deceased.id = "deceased";
        deceased.name = document.deceasedName.value_or(document.tree.name);
        deceased.sex = document.tree.sex;
        persons.people.persons.push_back(std::move(deceased));
        persons.deceased = "deceased";
    }
    for (std::size_t i = 0; i < amountMembers.size(); ++i) {
        persons.*peopleAmounts[i] = document.*amountMembers[i];
    }
    persons.heirsConsent = document.heirsConsent;
    showPeople(persons);
    if (kept) {
        keptTree_ = document;
        editor->setReadOnly(true);
        familyChanged();
        forgetEdits();
    }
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
