// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing of the family is lost by a slip: every edit is a step of the undo
// stack, the title marks a family that differs from its file, and closing
// the window, opening another family, taking one from GEDCOM or starting a
// new one asks first what becomes of the changes.
#include "FamilyEditor.h"
#include "FamilyEdits.h"
#include "FamilyWindow.h"
#include "PeopleModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeView>
#include <QUndoStack>

namespace {

// Ctrl+Z and Ctrl+Shift+Z in a box go to the family's stack, not to the
// box's own undo, so that one key undoes the same way wherever the user is.
class UndoKeys final : public QObject {
public:
    UndoKeys(QUndoStack& stack, QObject* parent) : QObject(parent), stack_(stack) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
            return QObject::eventFilter(watched, event);
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo) ||
                          key->keyCombination() ==
                              QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        if (!undo && !redo) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key comes to the box, and here
            return true;
        }
        if (redo) {
            stack_.redo();
        } else {
            stack_.undo();
        }
        return true;
    }

private:
    QUndoStack& stack_;
};

} // namespace

void TAileForm::createUndo() {
    undoStack = new QUndoStack(this);
    undoAction = undoStack->createUndoAction(this, QStringLiteral("Geri al"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = undoStack->createRedoAction(this, QStringLiteral("Yinele"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    auto* keys = new UndoKeys(*undoStack, this);
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(keys);
    }
    connect(undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    // A step of typing lasts while the user stays in one box.
    focusFollowed_ = connect(qApp, &QApplication::focusChanged, this, [this] { ++typingRun_; });
    recorded_ = state();
}

FamilyState TAileForm::state() const {
    FamilyState state;
    state.people = editor->typedPeople();
    for (std::size_t i = 0; i < state.amounts.size(); ++i) {
        state.amounts[i] = amountEdits()[i]->text();
    }
    state.heirsConsent = consentCheck->isChecked();
    return state;
}

void TAileForm::showState(const FamilyState& shown) {
    {
        const QScopedValueRollback<bool> quiet(restoring_, true);
        // The marked person stays marked where the family still has him.
        const int marked = editor->currentRow();
        const std::string id = marked >= 0 ? editor->model->person(marked).id : std::string();
        const bool readOnly = editor->isReadOnly();
        editor->setPeople(shown.people);
        editor->setReadOnly(readOnly);
        for (std::size_t i = 0; i < shown.amounts.size(); ++i) {
            amountEdits()[i]->setText(shown.amounts[i]);
        }
        consentCheck->setChecked(shown.heirsConsent);
        if (const int again = editor->model->rowOf(id); again >= 0) {
            editor->select(again);
        }
    }
    recorded_ = shown;
    familyChanged();
}

void TAileForm::recordEdit() {
    if (restoring_ || undoStack == nullptr) {
        return;
    }
    FamilyState now = state();
    if (now.sameAs(recorded_)) {
        return;
    }
    const auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const int field = typing != nullptr && isAncestorOf(typing) ? typingRun_ : 0;
    FamilyState before = std::exchange(recorded_, now);
    undoStack->push(new FamilyEdit(std::move(before), std::move(now), field,
                                   [this](const FamilyState& shown) { showState(shown); }));
}

void TAileForm::forgetEdits() {
    recorded_ = state();
    undoStack->clear();
    undoStack->setClean();
    setWindowModified(false);
}

bool TAileForm::maySetAside() {
    if (undoStack->isClean()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QStringLiteral("Kaydedilmemiş değişiklikler var."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedQuestion"));
    box.setInformativeText(QStringLiteral("Ailede yapılan değişiklikler kaydedilsin mi?"));
    box.button(QMessageBox::Save)->setText(QStringLiteral("Kaydet"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Kaydetme"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        saveClick();
        return undoStack->isClean(); // not saved, or the save was refused
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TAileForm::clearFamily() {
    showPeople({});
    filePath_.clear();
    showTitle();
    editor->personView->setFocus(Qt::OtherFocusReason);
}

bool TAileForm::newFamily() {
    if (!maySetAside()) {
        return false;
    }
    clearFamily();
    return true;
}

void TAileForm::closeEvent(QCloseEvent* event) {
    if (!maySetAside()) {
        event->ignore();
        return;
    }
    // Not saved on purpose: the next look at the window starts afresh.
    if (!undoStack->isClean()) {
        clearFamily();
    }
    event->accept();
}
