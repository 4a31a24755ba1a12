// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyEditor.h"

#include "FamilyTreeModel.h"
#include "LaterDeathForm.h"
#include "harzel/DateCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeView>

using harzel::statute::FamilyTree;
using harzel::statute::HeirStatus;
using harzel::statute::Person;
using harzel::statute::Sex;

namespace {

// The date as typed, "9.5.2024" or "09.05.2024", read into its numbers
// whether or not such a day exists; nothing when it is not in that form.
std::optional<harzel::statute::DeathDate> typedDate(const QString& typed) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(typed);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return harzel::statute::DeathDate{match.captured(3).toInt(), match.captured(2).toInt(),
                                      match.captured(1).toInt()};
}

Sex sexOf(const QComboBox& box) {
    return static_cast<Sex>(box.currentData().toInt());
}

void showSex(QComboBox& box, Sex sex) {
    box.setCurrentIndex(box.findData(static_cast<int>(sex)));
}

Sex opposite(Sex sex) {
    switch (sex) {
    case Sex::male:
        return Sex::female;
    case Sex::female:
        return Sex::male;
    case Sex::unknown:
        break;
    }
    return Sex::unknown;
}

// The sex that a place of one person says: a father is a man.
Sex sexOfPlace(FamilyPlace place) {
    switch (place) {
    case FamilyPlace::father:
    case FamilyPlace::paternalGrandfather:
    case FamilyPlace::maternalGrandfather:
        return Sex::male;
    case FamilyPlace::mother:
    case FamilyPlace::paternalGrandmother:
    case FamilyPlace::maternalGrandmother:
        return Sex::female;
    default:
        return Sex::unknown;
    }
}

} // namespace

FamilyEditor::FamilyEditor(QWidget* parent) : QWidget(parent) {
    createControls();
    connectControls();
    setFamily({});
}

void FamilyEditor::connectControls() {
    connect(treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FamilyEditor::showPerson);
    connect(treeView, &QWidget::customContextMenuRequested, this, &FamilyEditor::showContextMenu);
    connect(nameEdit, &QLineEdit::textEdited, this, &FamilyEditor::applyPerson);
    connect(sexBox, &QComboBox::activated, this, &FamilyEditor::applyPerson);
    connect(aliveCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(adoptedCheck, &QCheckBox::toggled, this, &FamilyEditor::applyPerson);
    connect(statusBox, &QComboBox::activated, this, &FamilyEditor::applyPerson);
    // Enter in the name goes back to the tree, where the next person is added.
    connect(nameEdit, &QLineEdit::returnPressed, treeView,
            [this] { treeView->setFocus(Qt::OtherFocusReason); });

    const std::pair<QAction*, void (FamilyEditor::*)()> actions[] = {
        {addChildAction, &FamilyEditor::addChild},   {addSiblingAction, &FamilyEditor::addSibling},
        {addParentAction, &FamilyEditor::addParent}, {addSpouseAction, &FamilyEditor::addSpouse},
        {removeAction, &FamilyEditor::removePerson},
    };
    for (const auto& [action, slot] : actions) {
        connect(action, &QAction::triggered, this, slot);
    }
    connect(laterDeathAction, &QAction::triggered, this, [this] { openLaterDeath(); });
    const std::pair<QPushButton*, QAction*> buttons[] = {
        {addChildButton, addChildAction},   {addSiblingButton, addSiblingAction},
        {addParentButton, addParentAction}, {addSpouseButton, addSpouseAction},
        {removeButton, removeAction},       {laterDeathButton, laterDeathAction},
    };
    for (const auto& [button, action] : buttons) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    }
    for (QObject* field :
         {static_cast<QObject*>(deceasedEdit), static_cast<QObject*>(deathDateEdit)}) {
        connect(qobject_cast<QLineEdit*>(field), &QLineEdit::textChanged, this,
                &FamilyEditor::changed);
    }
    connect(deceasedSexBox, &QComboBox::currentIndexChanged, this, &FamilyEditor::changed);
    connect(model, &QAbstractItemModel::dataChanged, this, &FamilyEditor::changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, &FamilyEditor::changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FamilyEditor::changed);
}

std::optional<FamilyTree> FamilyEditor::family() const {
    FamilyTree tree = model->tree();
    tree.sex = sexOf(*deceasedSexBox);
    const QString typed = deathDateEdit->text().trimmed();
    if (!typed.isEmpty()) {
        if (!dateProblem().isEmpty()) {
            return std::nullopt;
        }
        tree.deathDate = typedDate(typed);
    }
    return tree;
}

QString FamilyEditor::dateProblem() const {
    const QString typed = deathDateEdit->text().trimmed();
    if (typed.isEmpty()) {
        return {};
    }
    const std::optional<harzel::statute::DeathDate> date = typedDate(typed);
    if (!date) {
        return QStringLiteral("Ölüm tarihi gg.aa.yyyy biçiminde girilmelidir: '%1'").arg(typed);
    }
    if (!harzel::statute::dateExists(*date)) {
        return QString::fromStdString(harzel::statute::missingDateText(*date));
    }
    // A death is a thing of the past: a date after today is a slip.
    if (QDate(date->year, date->month, date->day) > QDate::currentDate()) {
        return QStringLiteral("Ölüm tarihi bugünden sonra olamaz: '%1'").arg(typed);
    }
    return {};
}

void FamilyEditor::setFamily(const FamilyTree& tree) {
    model->setTree(tree);
    showSex(*deceasedSexBox, tree.sex);
    deathDateEdit->setText(
        tree.deathDate ? QDate(tree.deathDate->year, tree.deathDate->month, tree.deathDate->day)
                             .toString(QStringLiteral("dd.MM.yyyy"))
                       : QString());
    treeView->expandAll();
    select(model->placeIndex(FamilyPlace::spouses));
}

QString FamilyEditor::deceasedName() const {
    return deceasedEdit->text().trimmed();
}

void FamilyEditor::setDeceasedName(const QString& name) {
    deceasedEdit->setText(name);
}

void FamilyEditor::fixDeceased(const QString& name, Sex sex) {
    deceasedEdit->setText(name);
    deceasedEdit->setReadOnly(true);
    showSex(*deceasedSexBox, sex);
    deceasedSexBox->setEnabled(false);
}

QModelIndex FamilyEditor::current() const {
    const QModelIndex index = treeView->currentIndex();
    return index.sibling(index.row(), 0);
}

void FamilyEditor::select(const QModelIndex& index) {
    treeView->setCurrentIndex(index);
    showPerson();
}

void FamilyEditor::showPerson() {
    const QModelIndex index = current();
    const bool person = model->isPerson(index);
    const Person shown = model->person(index);
    {
        const QSignalBlocker blockers[] = {QSignalBlocker(nameEdit), QSignalBlocker(sexBox),
                                           QSignalBlocker(aliveCheck), QSignalBlocker(adoptedCheck),
                                           QSignalBlocker(statusBox)};
        nameEdit->setText(QString::fromStdString(shown.name));
        showSex(*sexBox, shown.sex);
        aliveCheck->setChecked(shown.alive);
        adoptedCheck->setChecked(shown.adopted);
        statusBox->setCurrentIndex(statusBox->findData(static_cast<int>(shown.status)));
    }
    for (QWidget* field :
         std::initializer_list<QWidget*>{nameEdit, sexBox, aliveCheck, statusBox}) {
        field->setEnabled(person);
    }
    // Only a child is adopted, and only by the person whose child he is.
    adoptedCheck->setEnabled(person && !model->isSpouse(index) && !model->isAncestor(index));
    addChildAction->setEnabled(model->canAddUnder(index));
    addSiblingAction->setEnabled(model->canAddUnder(siblingPlace()));
    addParentAction->setEnabled(parentPlace().isValid());
    removeAction->setEnabled(person);
    laterDeathAction->setEnabled(person && shown.alive);
}

void FamilyEditor::applyPerson() {
    const QModelIndex index = current();
    if (!model->isPerson(index)) {
        return;
    }
    Person person = model->person(index);
    person.name = nameEdit->text().trimmed().toStdString();
    person.sex = sexOf(*sexBox);
    person.alive = aliveCheck->isChecked();
    person.adopted = adoptedCheck->isEnabled() && adoptedCheck->isChecked();
    person.status = static_cast<HeirStatus>(statusBox->currentData().toInt());
    model->setPerson(index, person);
    laterDeathAction->setEnabled(person.alive);
}

void FamilyEditor::addUnder(const QModelIndex& under, Person person) {
    person.alive = true;
    if (model->isPlace(under)) {
        const FamilyPlace place = model->placeOf(under);
        person.sex =
            place == FamilyPlace::spouses ? opposite(sexOf(*deceasedSexBox)) : sexOfPlace(place);
    }
    const QModelIndex added = model->addPerson(under, person);
    if (!added.isValid()) {
        return;
    }
    treeView->expand(under);
    select(added);
    nameEdit->setFocus(Qt::OtherFocusReason);
}

void FamilyEditor::addChild() {
    addUnder(current(), {});
}

void FamilyEditor::addSibling() {
    addUnder(siblingPlace(), {});
}

void FamilyEditor::addParent() {
    addUnder(parentPlace(), {});
}

void FamilyEditor::addSpouse() {
    addUnder(model->placeIndex(FamilyPlace::spouses), {});
}

void FamilyEditor::removePerson() {
    const QModelIndex index = current();
    if (!model->isPerson(index)) {
        return;
    }
    const QModelIndex above = index.parent();
    model->removePerson(index);
    select(above);
}

QModelIndex FamilyEditor::siblingPlace() const {
    const QModelIndex index = current();
    if (!model->isPerson(index) || model->isSpouse(index)) {
        return {};
    }
    const QModelIndex parent = index.parent();
    if (!model->isPlace(parent) || !holdsOne(model->placeOf(parent))) {
        return parent;
    }
    // A parent's brothers and sisters are the grandparents' children.
    switch (model->placeOf(parent)) {
    case FamilyPlace::father:
        return model->placeIndex(FamilyPlace::paternalChildren);
    case FamilyPlace::mother:
        return model->placeIndex(FamilyPlace::maternalChildren);
    default:
        return {};
    }
}

QModelIndex FamilyEditor::parentPlace() const {
    const QModelIndex index = current();
    const bool top = model->isPlace(index) || model->isPlace(index.parent());
    if (!top) {
        return {};
    }
    std::pair<FamilyPlace, FamilyPlace> parents;
    switch (model->placeOf(index)) {
    case FamilyPlace::spouses:
    case FamilyPlace::children:
        if (!model->isPlace(index)) {
            return {}; // a spouse's or a child's parents are no heirs of the deceased
        }
        parents = {FamilyPlace::father, FamilyPlace::mother};
        break;
    case FamilyPlace::siblings:
        parents = {FamilyPlace::father, FamilyPlace::mother};
        break;
    case FamilyPlace::father:
    case FamilyPlace::paternalChildren:
        parents = {FamilyPlace::paternalGrandfather, FamilyPlace::paternalGrandmother};
        break;
    case FamilyPlace::mother:
    case FamilyPlace::maternalChildren:
        parents = {FamilyPlace::maternalGrandfather, FamilyPlace::maternalGrandmother};
        break;
    default:
        return {};
    }
    for (FamilyPlace place : {parents.first, parents.second}) {
        const QModelIndex slot = model->placeIndex(place);
        if (model->canAddUnder(slot)) {
            return slot;
        }
    }
    return {};
}

void FamilyEditor::showContextMenu(const QPoint& at) {
    select(treeView->indexAt(at).isValid() ? treeView->indexAt(at) : current());
    QMenu menu(this);
    menu.addActions({addChildAction, addSiblingAction, addParentAction, addSpouseAction});
    menu.addSeparator();
    menu.addAction(laterDeathAction);
    menu.addSeparator();
    menu.addAction(removeAction);
    menu.exec(treeView->viewport()->mapToGlobal(at));
}

TLaterDeathForm* FamilyEditor::openLaterDeath() {
    const QModelIndex index = current();
    if (!model->isPerson(index) || !model->person(index).alive) {
        return nullptr;
    }
    auto* form = new TLaterDeathForm(model->person(index), this);
    const QPersistentModelIndex row(index);
    connect(form, &QDialog::finished, this, [this, form, row](int result) {
        if (result == QDialog::Accepted && row.isValid()) {
            Person person = model->person(row);
            person.laterDeath = form->laterDeath();
            model->setPerson(row, person);
        }
        form->deleteLater();
    });
    form->open();
    return form;
}
