// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyEditor.h"

#include "PeopleModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTreeView>
#include <algorithm>

using harzel::statute::FamilyDate;
using harzel::statute::FamilyUnion;
using harzel::statute::HermaphroditeMark;
using harzel::statute::PeopleDocument;
using harzel::statute::PersonRecord;
using harzel::statute::Sex;

namespace {

// What bars a person from the deceased's estate, as the status box lists it.
enum class Bar { none, unworthy, disinherited };

Sex sexOf(const QComboBox& box) {
    return static_cast<Sex>(box.currentData().toInt());
}

void showSex(QComboBox& box, Sex sex) {
    box.setCurrentIndex(box.findData(static_cast<int>(sex)));
}

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void setHeld(std::vector<std::string>& ids, const std::string& id, bool held) {
    if (held && !holds(ids, id)) {
        ids.push_back(id);
    } else if (!held) {
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
}

// The union's child entry of the person, else nothing.
harzel::statute::UnionChild* childEntry(FamilyUnion& u, const std::string& id) {
    const auto found = std::find_if(u.children.begin(), u.children.end(),
                                    [&](const auto& child) { return child.id == id; });
    return found == u.children.end() ? nullptr : &*found;
}

// "Ali", or the place of one without a name: "Adsız (oğlu)"; the id of one
// the family does not have.
QString personNamed(const PeopleModel& model, int row, const std::string& id = {}) {
    if (row < 0) {
        return QString::fromStdString(id);
    }
    const PersonRecord& p = model.person(row);
    if (!p.name.empty()) {
        return QString::fromStdString(p.name);
    }
    const QString place = model.placeOf(row);
    return place.isEmpty() ? QStringLiteral("Adsız kişi (%1)").arg(QString::fromStdString(p.id))
                           : QStringLiteral("Adsız (%1)").arg(place);
}

} // namespace

FamilyEditor::FamilyEditor(QWidget* parent) : QWidget(parent) {
    createControls();
    connectControls();
    setPeople({});
}

void FamilyEditor::connectControls() {
    connect(personView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FamilyEditor::showPerson);
    connect(personView, &QWidget::customContextMenuRequested, this, &FamilyEditor::showContextMenu);
    for (QLineEdit* field : {nameEdit, bornEdit, diedEdit, divorcedEdit, eventEdit}) {
        connect(field, &QLineEdit::textChanged, this, &FamilyEditor::applyPerson);
    }
    connect(sexBox, &QComboBox::activated, this, &FamilyEditor::applyPerson);
    connect(deadCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(adoptedCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(statusBox, &QComboBox::activated, this, &FamilyEditor::applyPerson);
    connect(unbornCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(missingCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(hermaphroditeCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(companionsCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(diedAfterBox, &QComboBox::activated, this, &FamilyEditor::applyPerson);
    // Enter in the name goes back to the list, where the next person is added.
    connect(nameEdit, &QLineEdit::returnPressed, personView,
            [this] { personView->setFocus(Qt::OtherFocusReason); });
    for (QLineEdit* field : {deceasedEdit, deathDateEdit, dividedEdit}) {
        connect(field, &QLineEdit::textChanged, this, &FamilyEditor::applyDeceased);
    }
    connect(deceasedSexBox, &QComboBox::currentIndexChanged, this, &FamilyEditor::applyDeceased);

    const std::pair<QAction*, void (FamilyEditor::*)()> actions[] = {
        {addChildAction, &FamilyEditor::addChild},   {addSiblingAction, &FamilyEditor::addSibling},
        {addParentAction, &FamilyEditor::addParent}, {addSpouseAction, &FamilyEditor::addSpouse},
        {removeAction, &FamilyEditor::removePerson},
    };
    for (const auto& [action, slot] : actions) {
        connect(action, &QAction::triggered, this, slot);
    }
    const std::pair<QPushButton*, QAction*> buttons[] = {
        {addChildButton, addChildAction},   {addSiblingButton, addSiblingAction},
        {addParentButton, addParentAction}, {addSpouseButton, addSpouseAction},
        {removeButton, removeAction},
    };
    for (const auto& [button, action] : buttons) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    }
    connect(model, &QAbstractItemModel::dataChanged, this, &FamilyEditor::changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, &FamilyEditor::changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FamilyEditor::changed);
}

PeopleDocument FamilyEditor::typedPeople() const {
    return model->document();
}

std::optional<PeopleDocument> FamilyEditor::people(QString* problem) const {
    const PeopleDocument& document = model->document();
    const auto check = [&](const QString& typed, const QString& what, bool past,
                           const QString& who) {
        const QString found = typedDateProblem(typed, what, past);
        if (found.isEmpty()) {
            return false;
        }
        *problem = who.isEmpty() ? found : who + QStringLiteral(": ") + found;
        return true;
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        const PersonRecord& p = model->person(row);
        // The deceased without a name is the one the top line is about.
        const QString who =
            p.id == document.deceased && p.name.empty() ? QString() : personNamed(*model, row);
        if ((p.born && check(shownDate(p.born), QStringLiteral("Doğum tarihi"), true, who)) ||
            (p.died && p.died->known &&
             check(shownDate(p.died), QStringLiteral("Ölüm tarihi"), true, who))) {
            return std::nullopt;
        }
    }
    for (const FamilyUnion& u : document.people.unions) {
        if (u.divorced && u.partners.size() == 2) {
            const QString who = personNamed(*model, model->rowOf(u.partners[0]), u.partners[0]) +
                                QStringLiteral(" ile ") +
                                personNamed(*model, model->rowOf(u.partners[1]), u.partners[1]);
            if (check(shownDate(u.divorced), QStringLiteral("Boşanma tarihi"), true, who)) {
                return std::nullopt;
            }
        }
    }
    if (document.divided &&
        check(shownDate(document.divided), QStringLiteral("Taksim tarihi"), false, QString())) {
        return std::nullopt;
    }
    return document;
}

void FamilyEditor::setPeople(const PeopleDocument& given) {
    PeopleDocument document = given;
    if (document.people.persons.empty()) {
        // A new family: the deceased alone.
        PersonRecord deceased;
        deceased.id = document.deceased.empty() ? std::string("P1") : document.deceased;
        document.people.persons.push_back(deceased);
        document.deceased = deceased.id;
    }
    model->setDocument(document);
    showDeceased();
    select(0);
}

void FamilyEditor::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    readOnlyLabel->setVisible(readOnly);
    for (QWidget* field : std::initializer_list<QWidget*>{deceasedEdit, deceasedSexBox,
                                                          deathDateEdit, dividedEdit}) {
        field->setEnabled(!readOnly);
    }
    showPerson();
}

QString FamilyEditor::deceasedName() const {
    return deceasedEdit->text().trimmed();
}

int FamilyEditor::currentRow() const {
    const QModelIndex index = personView->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void FamilyEditor::select(int row) {
    if (row >= 0 && row < model->rowCount()) {
        personView->setCurrentIndex(model->index(row, 0));
    }
    showPerson();
}

void FamilyEditor::showDeceased() {
    const int row = model->deceasedRow();
    if (row < 0) {
        return;
    }
    const PersonRecord& deceased = model->person(row);
    const QSignalBlocker blockers[] = {QSignalBlocker(deceasedEdit), QSignalBlocker(deceasedSexBox),
                                       QSignalBlocker(deathDateEdit), QSignalBlocker(dividedEdit)};
    deceasedEdit->setText(QString::fromStdString(deceased.name));
    showSex(*deceasedSexBox, deceased.sex);
    deathDateEdit->setText(deceased.died && deceased.died->known ? shownDate(deceased.died)
                                                                 : QString());
    dividedEdit->setText(shownDate(model->document().divided));
}

void FamilyEditor::showPerson() {
    const int row = currentRow();
    const bool person = row >= 0;
    const PersonRecord shown = person ? model->person(row) : PersonRecord{};
    const int parents = parentUnion(row);
    bool adopted = false;
    if (parents >= 0) {
        for (const auto& child :
             model->document().people.unions[static_cast<std::size_t>(parents)].children) {
            adopted = adopted || (child.id == shown.id && child.adopted);
        }
    }
    const int marriage = spouseUnion(row);
    const std::string& of = model->document().deceased;
    const Bar bar = holds(shown.unworthyOf, of)       ? Bar::unworthy
                    : holds(shown.disinheritedBy, of) ? Bar::disinherited
                                                      : Bar::none;
    {
        const QSignalBlocker blockers[] = {
            QSignalBlocker(nameEdit),           QSignalBlocker(sexBox),
            QSignalBlocker(bornEdit),           QSignalBlocker(diedEdit),
            QSignalBlocker(deadCheck),          QSignalBlocker(adoptedCheck),
            QSignalBlocker(statusBox),          QSignalBlocker(divorcedEdit),
            QSignalBlocker(unbornCheck),        QSignalBlocker(missingCheck),
            QSignalBlocker(hermaphroditeCheck), QSignalBlocker(companionsCheck),
            QSignalBlocker(eventEdit),          QSignalBlocker(diedAfterBox)};
        divorcedEdit->setText(marriage < 0
                                  ? QString()
                                  : shownDate(model->document()
                                                  .people.unions[static_cast<std::size_t>(marriage)]
                                                  .divorced));
        nameEdit->setText(QString::fromStdString(shown.name));
        showSex(*sexBox, shown.sex);
        bornEdit->setText(shownDate(shown.born));
        const bool unknownDeath = shown.died && !shown.died->known;
        diedEdit->setText(unknownDeath ? QString() : shownDate(shown.died));
        deadCheck->setChecked(unknownDeath);
        adoptedCheck->setChecked(adopted);
        statusBox->setCurrentIndex(static_cast<int>(bar));
        unbornCheck->setChecked(shown.unborn);
        missingCheck->setChecked(shown.missing);
        hermaphroditeCheck->setChecked(shown.hermaphrodite != HermaphroditeMark::none);
        companionsCheck->setChecked(shown.hermaphrodite == HermaphroditeMark::companions);
        eventEdit->setText(QString::fromStdString(shown.event));
        QStringList events;
        for (const PersonRecord& other : model->document().people.persons) {
            const QString event = QString::fromStdString(other.event);
            if (!event.isEmpty() && !events.contains(event)) {
                events << event;
            }
        }
        if (auto* offered = qobject_cast<QStringListModel*>(eventEdit->completer()->model())) {
            offered->setStringList(events);
        }
        listDiedAfter(shown);
    }
    enableFields(row, shown);
}

void FamilyEditor::listDiedAfter(const PersonRecord& shown) {
    diedAfterBox->clear();
    diedAfterBox->addItem(QStringLiteral("—"), QString());
    for (int row = 0; row < model->rowCount(); ++row) {
        const PersonRecord& other = model->person(row);
        if (other.id != shown.id && (other.died || other.id == shown.diedAfter)) {
            diedAfterBox->addItem(personNamed(*model, row), QString::fromStdString(other.id));
        }
    }
    const int at = diedAfterBox->findData(QString::fromStdString(shown.diedAfter));
    diedAfterBox->setCurrentIndex(std::max(at, 0));
}

void FamilyEditor::enableFields(int row, const PersonRecord& shown) {
    const bool person = row >= 0;
    const bool deceased = person && shown.id == model->document().deceased;
    const int parents = parentUnion(row);
    const int marriage = spouseUnion(row);
    const bool editable = person && !readOnly_;
    // The child in the womb has no dates; the missing person no death.
    nameEdit->setEnabled(editable);
    // A hermaphrodite's sex is what cannot be told.
    const bool hermaphrodite = shown.hermaphrodite != HermaphroditeMark::none;
    sexBox->setEnabled(editable && !hermaphrodite);
    bornEdit->setEnabled(editable && !shown.unborn);
    deadCheck->setEnabled(editable && !deceased && !shown.unborn && !shown.missing);
    diedEdit->setEnabled(editable && !deadCheck->isChecked() && !shown.unborn && !shown.missing);
    // The deceased died at his date; nothing bars him from his own estate.
    statusBox->setEnabled(editable && !deceased);
    adoptedCheck->setEnabled(editable && parents >= 0);
    divorcedEdit->setEnabled(editable && marriage >= 0);
    // Only a child of a union can be in the womb, before any date of his.
    unbornCheck->setEnabled(editable && !deceased && parents >= 0 && !shown.missing &&
                            (shown.unborn || (!shown.born && !shown.died)));
    missingCheck->setEnabled(editable && !deceased && !shown.unborn && !shown.died &&
                             !hermaphrodite);
    // One heir not yet known a person: a child in the womb or a missing
    // person is not also a hermaphrodite.
    hermaphroditeCheck->setEnabled(editable && !deceased && !shown.unborn && !shown.missing);
    companionsCheck->setEnabled(editable && hermaphrodite);
    // Only the dead die in one event, or after another.
    const bool dead = shown.died.has_value();
    eventEdit->setEnabled(editable && dead);
    diedAfterBox->setEnabled(editable && dead);
    addChildAction->setEnabled(editable);
    addSpouseAction->setEnabled(editable);
    addSiblingAction->setEnabled(editable);
    addParentAction->setEnabled(
        editable &&
        (parents < 0 ||
         model->document().people.unions[static_cast<std::size_t>(parents)].partners.size() < 2));
    removeAction->setEnabled(editable && !deceased);
}

void FamilyEditor::applyPerson() {
    const int row = currentRow();
    if (row < 0 || readOnly_) {
        return;
    }
    PersonRecord person = model->person(row);
    const std::string& of = model->document().deceased;
    person.name = nameEdit->text().trimmed().toStdString();
    person.sex = sexOf(*sexBox);
    person.born = typedFamilyDate(bornEdit->text());
    if (deadCheck->isChecked() && person.id != of) {
        person.died = FamilyDate{false, false, {}, {}, {}};
    } else {
        person.died = typedFamilyDate(diedEdit->text());
    }
    if (person.id != of) {
        person.unborn = unbornCheck->isChecked();
        person.missing = missingCheck->isChecked() && !person.unborn;
        person.hermaphrodite = !hermaphroditeCheck->isChecked() || person.unborn || person.missing
                                   ? HermaphroditeMark::none
                               : companionsCheck->isChecked() ? HermaphroditeMark::companions
                                                              : HermaphroditeMark::abuHanifa;
        if (person.hermaphrodite != HermaphroditeMark::none) {
            person.sex = Sex::unknown;
        }
    }
    if (person.unborn) {
        person.born.reset();
        person.died.reset();
    } else if (person.missing) {
        person.died.reset();
    }
    if (person.died) {
        person.event = eventEdit->text().trimmed().toStdString();
        person.diedAfter = diedAfterBox->currentData().toString().toStdString();
    } else {
        person.event.clear();
        person.diedAfter.clear();
    }
    if (person.id != of) {
        const auto bar = static_cast<Bar>(statusBox->currentIndex());
        setHeld(person.unworthyOf, of, bar == Bar::unworthy);
        setHeld(person.disinheritedBy, of, bar == Bar::disinherited);
    }
    std::vector<FamilyUnion> unions = model->document().people.unions;
    if (const int parents = parentUnion(row); parents >= 0) {
        auto* entry = childEntry(unions[static_cast<std::size_t>(parents)], person.id);
        if (entry != nullptr) {
            entry->adopted = adoptedCheck->isChecked();
        }
    }
    if (const int marriage = spouseUnion(row); marriage >= 0) {
        unions[static_cast<std::size_t>(marriage)].divorced = typedFamilyDate(divorcedEdit->text());
    }
    if (unions != model->document().people.unions) {
        model->setUnions(std::move(unions));
    }
    model->setPerson(row, person);
    enableFields(row, person);
    if (person.id == of) {
        showDeceased();
    }
}

void FamilyEditor::applyDeceased() {
    const int row = model->deceasedRow();
    if (row < 0 || readOnly_) {
        return;
    }
    PersonRecord deceased = model->person(row);
    deceased.name = deceasedEdit->text().trimmed().toStdString();
    deceased.sex = sexOf(*deceasedSexBox);
    deceased.died = typedFamilyDate(deathDateEdit->text());
    model->setDivided(typedFamilyDate(dividedEdit->text()));
    model->setPerson(row, deceased);
    if (currentRow() == row) {
        showPerson();
    }
}

void FamilyEditor::showContextMenu(const QPoint& at) {
    const QModelIndex index = personView->indexAt(at);
    select(index.isValid() ? index.row() : currentRow());
    QMenu menu(this);
    menu.addActions({addSpouseAction, addChildAction, addParentAction, addSiblingAction});
    menu.addSeparator();
    menu.addAction(removeAction);
    menu.exec(personView->viewport()->mapToGlobal(at));
}
