// SPDX-License-Identifier: GPL-3.0-or-later
// The family as the user builds it: the deceased (name, sex, date of death),
// the tree of his family, and the fields of the person marked in it. A child,
// a sibling, a parent or a spouse is added to the marked person in one
// action, from the buttons, the tree's context menu or its keys; an heir who
// died after the deceased, before the division, gets his own family in a
// window of its own. Both the family window and that window are built of it.
#pragma once

#include "harzel/FamilyTree.h"

#include <QWidget>
#include <optional>

class FamilyTreeModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class TLaterDeathForm;

class FamilyEditor : public QWidget {
    Q_OBJECT

public:
    explicit FamilyEditor(QWidget* parent = nullptr);

    // The family as entered; nothing, after saying why in dateProblem(), when
    // the date of death cannot be read.
    std::optional<harzel::statute::FamilyTree> family() const;
    // Why the date of death typed is refused: not in the form gg.aa.yyyy, a
    // day that does not exist ("31.02.2024 diye bir tarih yok"), or a day
    // after today; empty when it reads or none was typed.
    QString dateProblem() const;
    void setFamily(const harzel::statute::FamilyTree& tree);
    QString deceasedName() const;
    void setDeceasedName(const QString& name);
    // An heir's own family: his name and sex are given by the row he stands
    // in and cannot be changed here.
    void fixDeceased(const QString& name, harzel::statute::Sex sex);

    // The actions on the marked person; each marks the person it adds and
    // takes the keys to his name.
    void addChild();
    void addSibling();
    void addParent();
    void addSpouse();
    void removePerson();
    // Opens the window of the marked heir's own family (he must be alive at
    // the deceased's death); it writes the family back when accepted.
    TLaterDeathForm* openLaterDeath();

    // Marks the row and shows its person in the fields.
    void select(const QModelIndex& index);

    QLabel* deceasedLabel = nullptr;
    QLineEdit* deceasedEdit = nullptr;
    QLabel* deceasedSexLabel = nullptr;
    QComboBox* deceasedSexBox = nullptr;
    QLabel* deathDateLabel = nullptr;
    QLineEdit* deathDateEdit = nullptr;

    QTreeView* treeView = nullptr;
    FamilyTreeModel* model = nullptr;

    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* sexLabel = nullptr;
    QComboBox* sexBox = nullptr;
    QCheckBox* aliveCheck = nullptr;
    QCheckBox* adoptedCheck = nullptr;
    QLabel* statusLabel = nullptr;
    QComboBox* statusBox = nullptr;
    QPushButton* laterDeathButton = nullptr;

    QPushButton* addChildButton = nullptr;
    QPushButton* addSiblingButton = nullptr;
    QPushButton* addParentButton = nullptr;
    QPushButton* addSpouseButton = nullptr;
    QPushButton* removeButton = nullptr;

    QAction* addChildAction = nullptr;
    QAction* addSiblingAction = nullptr;
    QAction* addParentAction = nullptr;
    QAction* addSpouseAction = nullptr;
    QAction* removeAction = nullptr;
    QAction* laterDeathAction = nullptr;

signals:
    // Anything of the family changed.
    void changed();

private:
    void createControls();
    void connectControls();
    QModelIndex current() const;
    // Shows the marked person in the fields and enables what applies to him.
    void showPerson();
    // Writes the fields into the marked person.
    void applyPerson();
    void showContextMenu(const QPoint& at);
    // Adds person under `under` and marks him.
    void addUnder(const QModelIndex& under, harzel::statute::Person person);
    // Where the marked row's sibling goes, and its parents.
    QModelIndex siblingPlace() const;
    QModelIndex parentPlace() const;
};
